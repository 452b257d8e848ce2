#pragma once
// The editor of both documents: a source-code editing component (a gap
// buffer with lazy layout) instead of Qt's rich-text document, so programs
// of a hundred megabytes open, scroll and are rewritten in seconds.
//
// The text is UTF-8 with '\n' line ends, exactly what the document codec
// gives and takes, so large texts pass without conversion. Positions in this
// interface are characters (code points) unless a name says bytes.
//
// Added to what the editors did before: line numbers in a margin, syntax
// colouring of the lines on screen only (switchable off), going to a line,
// searching backwards and around the end. The text tools replace the whole
// text as one undo step and keep caret and view, also when undone: the text
// before them is kept whole, with its own undo history, and comes back.

#include "core/nctext/SyntaxSpans.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;

namespace vordex::gui {

class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    enum class Language { Source, Nc };
    // Fraction done (0..1) of a long operation; lets the window live.
    using Progress = std::function<void(double fraction)>;

    explicit CodeEditor(Language language, QWidget* parent = nullptr);
    ~CodeEditor() override;

    Language language() const { return language_; }

    // The whole text. plainText() converts; utf8() is a view of the buffer
    // itself, valid until the next change.
    QString toPlainText() const;
    std::string_view utf8() const;
    // Replaces the text without an undo step; caret at the start, unmodified.
    void setPlainText(const QString& text);
    // Empties the editor and forgets the texts before the text tools.
    void clear() override;
    // The same for a text of any size, in pieces, in a fresh buffer.
    void load(std::string_view utf8, const Progress& progress = {});
    // The same, with the text given a piece at a time (each ending after a
    // line end but the last): as a file is read.
    void beginLoad(std::size_t expectedSize);
    void appendLoaded(std::string_view piece);
    void endLoad(std::size_t longestLine);
    // Where a place in a line goes when the line is rewritten: from the old
    // line and a byte offset in it, the byte offset in the new line.
    using PlaceInLine = std::function<std::size_t(std::string_view oldLine, std::size_t offset)>;
    // Replaces the whole text as one undo step. The view stays, and the
    // caret stays on its line, at its place in it (clamped to the line);
    // undoing the step brings them back as they were, and the undo history
    // before it.
    void replaceAll(std::string_view utf8, const Progress& progress = {});
    // The same with the new text given a piece at a time through
    // appendLoaded(). beginReplace() gives the old text, which stays as it
    // is until endReplace(); that makes no step when the text is the same.
    // `placeInLine` tells where the caret goes in its line, for a rewrite
    // that keeps the lines; by default it keeps its byte offset.
    std::string_view beginReplace();
    bool endReplace(std::size_t longestLine, const PlaceInLine& placeInLine = {});
    // Replaces the selection as typed text would; the caret goes after it.
    void insertPlainText(const QString& text);
    // Appends at the end as an edit, leaving caret and view alone.
    void appendText(std::string_view utf8);
    // Inserts at the start of the selection as an undo step of its own and
    // selects what was inserted.
    void insertSelected(const QString& text);
    // Removes the selection as an undo step.
    void removeSelection();

    // Caret and selection in characters from the start of the text.
    int caretPosition() const;
    void setCaretPosition(int position);
    int selectionStartPosition() const;
    int selectionEndPosition() const;
    void selectRange(int from, int to);
    bool hasSelection() const { return hasSelectedText(); }
    // The caret's line and column, both from 1.
    int caretLine() const;
    int caretColumn() const;
    int lineCount() const;
    // Moves the caret to the start of a line (from 1, clamped) and shows it.
    void goToLine(int line);
    // The text of a line (from 1).
    QString lineText(int line) const;

    // Looks for `what` without regard to case from the end of the selection
    // (backwards: from its start). With `wrap`, a miss goes on from the other
    // end of the text. True and the match selected when found.
    bool find(const QString& what, bool backwards, bool wrap);

    // The font of the text and the line numbers; the text colour (invalid:
    // the palette's).
    void setTextFont(const QFont& font);
    QFont textFont() const { return font_; }
    void setTextColor(const QColor& color);

    // The line-number margin, on by default.
    void setLineNumbers(bool on);

    bool colouring() const { return colouring_; }
    void setColouring(bool on);
    // Which control's rules colour an NC program.
    void setNcDialect(NcDialect dialect);

    // Read-only for the user; the program still loads and appends text.
    void setReadOnly(bool readOnly) override;

    // Undo that keeps the view; Scintilla's own undo keys lead here too.
    // After the edits since a whole-text change, it undoes that change.
    void undo() override;
    bool undoAvailable() const;

    // Prints the whole text in the editor's font; false when the printer
    // could not be started.
    bool printTo(QPrinter& printer);

signals:
    // The caret moved to another line or column (both from 1).
    void caretMoved(int line, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Both end with flushChanges(): what the user changed is reported
    // before the next event.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The caret's line stands for the surrounding text, in characters.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // appendLoaded() of the whole text, a piece at a time, with its progress.
    void appendInPieces(std::string_view text, const Progress& progress);
    // Holds back the per-change reports during a change of the whole text
    // and gives one at its end.
    class QuietChanges {
    public:
        explicit QuietChanges(CodeEditor& editor);
        ~QuietChanges();
        QuietChanges(const QuietChanges&) = delete;
        QuietChanges& operator=(const QuietChanges&) = delete;

    private:
        CodeEditor& editor_;
    };

    // The changes reported while no bulk change runs: only the notices
    // before a change. The component's notice after one counts the
    // characters from the start of the text for accessibility, whoever
    // listens; what follows a change is done by flushChanges() instead.
    static constexpr long kModEvents = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

    struct View {
        long caret = 0;       // bytes
        long firstLine = 0;
        long xOffset = 0;
    };

    struct Earlier {
        long document = 0;  // the buffer, with its undo history
        View view;
    };

    void freshDocument();
    void forgetEarlierTexts();
    void applyDocumentSettings();
    void updateMarginWidth();
    void giveGlyphsRoom(const QFont& shown);
    void updateScrollWidth(std::string_view text);
    void setScrollWidth(std::size_t longestLine);
    static std::size_t longestLineOf(std::string_view text);
    void colourVisibleLines();
    void scheduleColouring();
    void clearColours();
    View currentView();
    void restoreView(const View& view);
    long caretAfterReplace(std::string_view text, const PlaceInLine& placeInLine) const;
    long bytePosition(int characters) const;
    int characterPosition(long bytes) const;
    void notifyCaret();
    void modified(int position, int modificationType, const char* text, int length, int linesAdded, int line,
                  int foldNow, int foldPrev, int token, int annotationLinesAdded);

    Language language_;
    QFont font_;
    QColor textColor_;
    bool colouring_ = true;
    bool readOnly_ = false;
    bool lineNumbers_ = true;
    NcDialect dialect_ = NcDialect::Iso;
    bool colouringScheduled_ = false;
    long colouredFirst_ = -1, colouredLast_ = -1, colouredVersion_ = -1;
    long version_ = 0;
    int marginDigits_ = 0;
    int lastLine_ = 0, lastColumn_ = 0;
    // The texts before each whole-text change, the last one last.
    std::vector<Earlier> earlier_;
    std::string_view replacedText_;
    // The caret's line during a whole-text change, its text before the
    // change and the caret's byte offset in it.
    long replacedCaretLine_ = 0;
    std::string_view replacedCaretText_;
    std::size_t replacedCaretOffset_ = 0;

    // Changes since the last flushChanges(), told to assistive tools then.
    struct PendingChange {
        bool insert = false;
        long position = 0;   // bytes
        long length = 0;     // bytes
        int offset = 0;      // characters
        QString text;        // an insertion's once it is made
        bool textKnown = false;
    };
    void noteChange(bool insert, long position, long length);
    void completePendingInsertion();
    // Reports the changes noted: margin width, colouring, textChanged()
    // and assistive tools. Called after every event, at the end of this
    // class's own edits, and soon after a change made any other way.
    void flushChanges();
    void reportCaretToTools();
    bool changesPending_ = false;
    bool flushScheduled_ = false;
    std::vector<PendingChange> toolChanges_;
    int toolCaret_ = -1;
};

} // namespace vordex::gui
