/*
 * Mirrors a target action into a second one: state comes in through the target's changed signal
 * and follow(), and a click goes back out as trigger().
 */
#include "gui/widgets/MenuProxyAction.h"

namespace vordex::gui {

MenuProxyAction::MenuProxyAction(QAction* target, const QString& caption, const QString& shownKey,
                                 QObject* parent)
    : QAction(parent), target_(target), caption_(caption), shownKey_(shownKey)
{
    setObjectName(target->objectName() + QStringLiteral("MenuItem"));
    connect(this, &QAction::triggered, target, [this] {
        if (target_ && target_->isEnabled())
            target_->trigger();
    });
    connect(target, &QAction::changed, this, &MenuProxyAction::follow);
    follow();
}

void MenuProxyAction::follow()
{
    if (!target_)
        return;
    QString key = shownKey_.isEmpty() ? target_->shortcut().toString(QKeySequence::NativeText) : shownKey_;
    // Menus draw what follows a tab in their shortcut column: caption "Save" with key "F2" shows
    // both, yet setShortcut is never called here.
    setText(key.isEmpty() ? caption_ : caption_ + QLatin1Char('\t') + key);
    setEnabled(target_->isEnabled());
    setVisible(target_->isVisible());
    setCheckable(target_->isCheckable());
    setChecked(target_->isChecked());
    setToolTip(target_->toolTip());
}

} // namespace vordex::gui
