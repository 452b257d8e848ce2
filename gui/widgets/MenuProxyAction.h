#pragma once
// A menu item that stands for an action under another caption. Choosing it
// triggers the action, it follows the action's enabled and visible state, and
// it shows a key after a tab without owning it: the real action keeps the key
// (or another command does), so no key is registered twice.

#include <QAction>
#include <QPointer>

namespace vordex::gui {

class MenuProxyAction : public QAction {
    Q_OBJECT
public:
    // `shownKey` empty: the target's own key is shown.
    MenuProxyAction(QAction* target, const QString& caption, const QString& shownKey, QObject* parent);

    QAction* target() const { return target_; }
    QString caption() const { return caption_; }

private:
    void follow();

    QPointer<QAction> target_;
    QString caption_;
    QString shownKey_;
};

} // namespace vordex::gui
