/*
 * Turns a core message into a QMessageBox, waits for it and turns the pressed button back into a
 * core answer. The message's button set is used twice: to choose the buttons and to settle the
 * answer when the box returns none of them.
 */
#include "gui/widgets/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace vordex::gui {
namespace {

QMessageBox::Icon toQtIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::None: return QMessageBox::NoIcon;
    case DialogIcon::Information: return QMessageBox::Information;
    case DialogIcon::Warning: return QMessageBox::Warning;
    case DialogIcon::Error: return QMessageBox::Critical;
    case DialogIcon::Question: return QMessageBox::Question;
    }
    // Reached only by a value outside the listed ones; with no default label the compiler can warn
    // when a new enumerator is not handled.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(DialogButtons buttons)
{
    switch (buttons) {
    case DialogButtons::Ok: return QMessageBox::Ok;
    case DialogButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case DialogButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Closing a question box with Escape or the title bar counts as the most
// cautious answer it offers.
DialogAnswer toAnswer(int button, DialogButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return DialogAnswer::Ok;
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    case QMessageBox::Cancel: return DialogAnswer::Cancel;
    default: break;
    }
    switch (buttons) {
    case DialogButtons::Ok: return DialogAnswer::Ok;
    case DialogButtons::YesNo: return DialogAnswer::No;
    case DialogButtons::YesNoCancel: return DialogAnswer::Cancel;
    }
    return DialogAnswer::Cancel;
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {}

DialogAnswer QtDialogs::show(const DialogMessage& message)
{
    // The QPointer turns null when the parent window is destroyed, so the box then falls back to
    // the active window.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(toQtIcon(message.icon), QString::fromStdString(message.title),
                    QString::fromStdString(message.text), toQtButtons(message.buttons), parent);
    // Texts come from files, servers and the user: never taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Escape then presses the named button, so toAnswer gets a real button. An Ok box needs no
    // call, as Qt uses a box's only button for Escape.
    if (message.buttons == DialogButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (message.buttons == DialogButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    return toAnswer(box.exec(), message.buttons);
}

} // namespace vordex::gui
