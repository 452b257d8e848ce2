/*
 * Finds the help topic for F1 and reports it through helpRequested; showing the page is left to
 * the receiver. F1 arrives by the window's shortcut or, while a watched menu is open, by the event
 * filter, and both look the topic up with helpTopicOf.
 */
#include "gui/widgets/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace vordex::gui {

void setHelpTopic(QObject* object, int topic) { object->setProperty(kHelpTopicProperty, topic); }

int helpTopicOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        bool ok = false;
        int topic = object->property(kHelpTopicProperty).toInt(&ok);
        // A missing property, a value that is no number, and zero or less all count as no topic,
        // so the walk goes on to the parent.
        if (ok && topic > 0)
            return topic;
        // A window ends the walk: a dialog owned by the main window has
        // no business showing the main window's page.
        if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
            return 0;
    }
    return 0;
}

ContextHelp::ContextHelp(QWidget* window) : QObject(window), window_(window)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("HelpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { emit helpRequested(currentTopic()); });
}

void ContextHelp::watchMenu(QMenu* menu) { menu->installEventFilter(this); }

int ContextHelp::currentTopic() const
{
    QWidget* focus = QApplication::focusWidget();
    // Focus in another window is ignored, and a focused widget without a topic falls back to the
    // window's own.
    if (focus && focus->window() == window_)
        if (int topic = helpTopicOf(focus))
            return topic;
    return helpTopicOf(window_);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        int topic = helpTopicOf(watched);
        if (!topic)
            topic = helpTopicOf(window_);
        // Close the open menus first, so the help window is not shown
        // beneath them.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            // Closing one popup can reveal the menu that opened it, hence the loop. A popup that
            // stays active after close() would keep it running forever, so that ends it.
            popup->close();
            if (QApplication::activePopupWidget() == popup)
                break;
        }
        emit helpRequested(topic);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vordex::gui
