#pragma once
// Cut, copy, paste, delete and undo on whichever edit field of the window has
// the focus: the two editors, or a line edit (also the one inside an editable
// combo box). The actions enable themselves from that field's state.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QWidget;

namespace vordex::gui {

class CodeEditor;

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(QWidget* window, QAction* cut, QAction* copy, QAction* paste, QAction* del, QAction* undo);

    // The field the commands act on; null when the focus is elsewhere.
    QWidget* target() const;
    void update();

private:
    void focusChanged(QWidget* old, QWidget* now);
    void track(QWidget* field);
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void undo();

    QWidget* window_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
    QAction* undo_;
    QPointer<CodeEditor> editor_;
    QPointer<QLineEdit> line_;
    QList<QMetaObject::Connection> fieldConnections_;
};

} // namespace vordex::gui
