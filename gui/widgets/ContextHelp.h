#pragma once
// Context help by topic number. Widgets and menus carry their topic as the
// dynamic property "helpTopic"; F1 asks for the topic of the focused widget,
// or of the open menu, found by walking up the parent chain to the first
// object that has one.

#include <QObject>

class QMenu;
class QWidget;

namespace vordex::gui {

inline constexpr char kHelpTopicProperty[] = "helpTopic";

void setHelpTopic(QObject* object, int topic);
// The topic of `object` or of its nearest ancestor; 0 when none has one.
int helpTopicOf(const QObject* object);

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Installs F1 as a shortcut of the whole `window`.
    explicit ContextHelp(QWidget* window);

    // F1 while `menu` is open: an open menu takes the keyboard, so the
    // window's shortcut would not see the key.
    void watchMenu(QMenu* menu);

    // The topic F1 would open now.
    int currentTopic() const;

signals:
    void helpRequested(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace vordex::gui
