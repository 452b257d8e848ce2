#pragma once
// What assistive tools see of an editor: its text, caret, selection and
// their character offsets, through the buffer's line character index, so
// each answer costs the same at the end of a program of a hundred megabytes
// as at its start. It takes the place of the component's own interface,
// which counts the characters from the start of the text for every offset
// and, for as long as it exists, for every repaint.
//
// Offsets are characters (code points), as the component's own interface
// counts them.

#include <QAccessibleWidget>

class QsciScintillaBase;

namespace vordex::gui {

class CodeEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit CodeEditorAccessible(QWidget* editor);

    // Makes the editors of the program get this interface.
    static void install();

    // Whether an assistive tool listens, and telling it of an event. A
    // test may listen in place of the tools (nullptr: the tools again).
    static bool toolsListen();
    static void tell(QAccessibleEvent& event);
    static void listenInstead(void (*listener)(QAccessibleEvent*));

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QsciScintillaBase& editor() const;
    long position(int offset) const;
    int offset(long position) const;
    // The byte position of an offset of the text (-1: its end), or -1.
    long validPosition(int offset) const;
    // The byte range of the piece of text around `position`; false when
    // there is none of that kind.
    bool boundaries(long position, QAccessible::TextBoundaryType type, long* start, long* end) const;
    QString range(long start, long end) const;
    QString piece(long start, long end, int* startOffset, int* endOffset) const;
};

} // namespace vordex::gui
