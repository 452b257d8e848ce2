// Character offsets of the editor for assistive tools and input methods:
// the line character index answers as counting from the start of the text
// does, the editor's accessibility interface answers as the component's own,
// and changes and caret moves reach the tools with the same offsets. Texts
// with accented letters (two bytes), a four-byte character and empty lines.

#include "GuiTestSupport.h"

#include "gui/editor/CharacterIndex.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/CodeEditorAccessible.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QInputMethodQueryEvent>
#include <QtTest>

#include <algorithm>
#include <vector>

using vordex::gui::CodeEditor;
using vordex::gui::CodeEditorAccessible;
using Base = QsciScintillaBase;

namespace {

struct HeardChange {
    QAccessible::Event type;
    int offset;
    QString text;
    bool operator==(const HeardChange&) const = default;
};

std::vector<HeardChange>* heard = nullptr;

void listen(QAccessibleEvent* event)
{
    if (!heard)
        return;
    if (event->type() == QAccessible::TextInserted) {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        heard->push_back({event->type(), e->changePosition(), e->textInserted()});
    } else if (event->type() == QAccessible::TextRemoved) {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard->push_back({event->type(), e->changePosition(), e->textRemoved()});
    } else if (event->type() == QAccessible::TextCaretMoved) {
        heard->push_back({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}});
    }
}

// At each character offset (of the text as it is then): types x and ő as
// keys, then removes the ő with Backspace.
void editAtOffsets(QsciScintillaBase& editor, const std::vector<int>& offsets)
{
    for (int offset : offsets) {
        editor.SendScintilla(Base::SCI_GOTOPOS,
                             static_cast<unsigned long>(vordex::gui::bytePositionCounting(editor, offset)));
        for (const QString& typed : {QStringLiteral("x"), QStringLiteral("ő")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&editor, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&editor, &release);
        }
        QTest::keyClick(&editor, Qt::Key_Backspace);
    }
}

} // namespace

class EditorPositionsTest : public QObject {
    Q_OBJECT

    static void texts()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("accents") << QStringLiteral("árvíztűrő tükörfúrógép");
        QTest::newRow("lines") << QStringLiteral("N10 G01 Xé5\n\n(ÁÉ ő)\n\U0001F600é x\nvége\n");
    }

private slots:
    void cleanup()
    {
        heard = nullptr;
        CodeEditorAccessible::listenInstead(nullptr);
    }

    void indexedOffsetsEqualCounting_data() { texts(); }
    void indexedOffsetsEqualCounting()
    {
        QFETCH(QString, text);
        CodeEditor editor(CodeEditor::Language::Nc);
        editor.setPlainText(text);
        auto compare = [&] {
            const long length = editor.SendScintilla(Base::SCI_GETLENGTH);
            // Every byte, inside characters and past the end as well.
            for (long bytes = -1; bytes <= length + 2; ++bytes)
                QCOMPARE(vordex::gui::characterOffsetOf(editor, bytes),
                         vordex::gui::characterOffsetCounting(editor, bytes));
            const long total = vordex::gui::characterOffsetCounting(editor, length);
            QCOMPARE(vordex::gui::characterTotal(editor), total);
            for (long characters = -2; characters <= total + 2; ++characters)
                QCOMPARE(vordex::gui::bytePositionOf(editor, characters),
                         vordex::gui::bytePositionCounting(editor, characters));
        };
        compare();
        // The index follows edits, line ends among them.
        editor.setCaretPosition(int(text.size() / 2));
        editor.insertPlainText(QStringLiteral("ű\n\U0001F600"));
        compare();
        editor.selectRange(0, int(text.size() / 3));
        editor.removeSelection();
        compare();
    }

    void accessibleAnswersEqualTheComponents_data() { texts(); }
    void accessibleAnswersEqualTheComponents()
    {
        QFETCH(QString, text);
        CodeEditor editor(CodeEditor::Language::Nc);
        editor.setPlainText(text);
        QsciScintilla plain;
        plain.setUtf8(true);
        plain.setText(text);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&editor);
        QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(&plain);
        QVERIFY(dynamic_cast<CodeEditorAccessible*>(ours));
        QVERIFY(ours != theirs && theirs && !dynamic_cast<CodeEditorAccessible*>(theirs));
        QAccessibleTextInterface* a = ours->textInterface();
        QAccessibleTextInterface* b = theirs->textInterface();
        QVERIFY(a && b);
        QCOMPARE(a->characterCount(), b->characterCount());
        const int total = b->characterCount();
        for (int from = -1; from <= total; ++from)
            for (int to = std::max(from, 0); to <= total; ++to)
                QCOMPARE(a->text(from, to), b->text(from, to));
        using T = QAccessible::TextBoundaryType;
        for (T type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
                       QAccessible::SentenceBoundary, QAccessible::NoBoundary}) {
            for (int offset = -2; offset <= total + 1; ++offset) {
                int s1 = 0, e1 = 0, s2 = 0, e2 = 0;
                const QByteArray where = QByteArray::number(int(type)) + " at " + QByteArray::number(offset);
                QVERIFY2(a->textAtOffset(offset, type, &s1, &e1) == b->textAtOffset(offset, type, &s2, &e2), where);
                QVERIFY2(s1 == s2 && e1 == e2, where);
                QVERIFY2(a->textBeforeOffset(offset, type, &s1, &e1) == b->textBeforeOffset(offset, type, &s2, &e2),
                         where);
                QVERIFY2(s1 == s2 && e1 == e2, where);
                QVERIFY2(a->textAfterOffset(offset, type, &s1, &e1) == b->textAfterOffset(offset, type, &s2, &e2),
                         where);
                QVERIFY2(s1 == s2 && e1 == e2, where);
            }
        }
        // Caret and selection: what the component's offsets mean.
        for (int offset = 0; offset <= total; ++offset) {
            a->setCursorPosition(offset);
            QCOMPARE(editor.SendScintilla(Base::SCI_GETCURRENTPOS), vordex::gui::bytePositionCounting(editor, offset));
            QCOMPARE(a->cursorPosition(), offset);
        }
        if (total >= 3) {
            a->setSelection(0, 1, total - 1);
            int start = 0, end = 0;
            a->selection(0, &start, &end);
            QCOMPARE(a->selectionCount(), 1);
            QCOMPARE(QPair(start, end), QPair(1, total - 1));
            QCOMPARE(editor.SendScintilla(Base::SCI_GETSELECTIONEND),
                     vordex::gui::bytePositionCounting(editor, total - 1));
            a->removeSelection(0);
            QCOMPARE(a->selectionCount(), 0);
        }
        // Edits through the interface.
        auto* editable = static_cast<QAccessibleEditableTextInterface*>(
            ours->interface_cast(QAccessible::EditableTextInterface));
        QVERIFY(editable);
        editable->insertText(total, QStringLiteral("é\U0001F600"));
        editable->replaceText(0, 1, QStringLiteral("Ő"));
        // The first character of these texts is one UTF-16 unit.
        const QString expected = QStringLiteral("Ő") + (text + QStringLiteral("é\U0001F600")).mid(1);
        QCOMPARE(editor.toPlainText(), expected);
    }

    // Typing, deleting and moving the caret are heard by assistive tools
    // at the character offsets the component counts; the window hears of a
    // typed key before the next event, with its undo step in place.
    void toolsHearChangesAndCaretInCharacters()
    {
        const QString text = QStringLiteral("N10 G01 Xé5\n\n(ÁÉ ő)\n\U0001F600é x\nvége");
        CodeEditor editor(CodeEditor::Language::Nc);
        editor.setPlainText(text);
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        std::vector<HeardChange> all;
        heard = &all;
        CodeEditorAccessible::listenInstead(listen);

        int changes = 0;
        bool undoable = false;
        connect(&editor, &CodeEditor::textChanged, this, [&] {
            ++changes;
            undoable = editor.undoAvailable();
        });
        const std::vector<int> offsets = {0, 10, 12, 20, 29};
        editAtOffsets(editor, offsets);
        QCOMPARE(changes, int(offsets.size()) * 3);
        QVERIFY(undoable);
        QList<uint> codePoints = text.toUcs4();
        for (int offset : offsets)
            codePoints.insert(offset, 'x');
        QCOMPARE(editor.toPlainText(), QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                                                          codePoints.size()));
        std::vector<HeardChange> edits, expected;
        for (const HeardChange& c : all)
            if (c.type != QAccessible::TextCaretMoved)
                edits.push_back(c);
        for (int offset : offsets) {
            expected.push_back({QAccessible::TextInserted, offset, QStringLiteral("x")});
            expected.push_back({QAccessible::TextInserted, offset + 1, QStringLiteral("ő")});
            expected.push_back({QAccessible::TextRemoved, offset + 1, QStringLiteral("ő")});
        }
        QCOMPARE(edits.size(), expected.size());
        for (std::size_t i = 0; i < edits.size(); ++i)
            QVERIFY2(edits[i] == expected[i], QByteArray::number(qulonglong(i)));

        // The caret, once the editor is painted, as a character offset.
        all.clear();
        editor.SendScintilla(Base::SCI_GOTOPOS,
                             static_cast<unsigned long>(vordex::gui::bytePositionCounting(editor, 21)));
        QTRY_VERIFY(!all.empty());
        QVERIFY(all.back() == (HeardChange{QAccessible::TextCaretMoved, 21, {}}));
        CodeEditorAccessible::listenInstead(nullptr);
    }

    // Input methods get the caret's line and positions in its characters,
    // not the paragraph (here the whole text) and bytes.
    void inputMethodsSeeTheCaretsLine()
    {
        CodeEditor editor(CodeEditor::Language::Nc);
        editor.setPlainText(QStringLiteral("első sor\nN10 G01 Xé5 \U0001F600Y1\nharmadik"));
        const QString line = QStringLiteral("N10 G01 Xé5 \U0001F600Y1");
        const int lineStart = 9;
        auto ask = [&](Qt::InputMethodQuery query) {
            QInputMethodQueryEvent event(query);
            QCoreApplication::sendEvent(&editor, &event);
            return event.value(query);
        };
        editor.setCaretPosition(lineStart + 13);  // after the four-byte character
        QCOMPARE(ask(Qt::ImSurroundingText).toString(), line);
        QCOMPARE(ask(Qt::ImCursorPosition).toInt(), 14);  // UTF-16: the character is two units
        QCOMPARE(ask(Qt::ImTextBeforeCursor).toString(), line.left(14));
        QCOMPARE(ask(Qt::ImTextAfterCursor).toString(), QStringLiteral("Y1"));
        editor.selectRange(lineStart + 10, lineStart + 8);
        QCOMPARE(ask(Qt::ImCursorPosition).toInt(), 8);
        QCOMPARE(ask(Qt::ImAnchorPosition).toInt(), 10);
        // An anchor on another line stands at the caret line's edge.
        editor.selectRange(2, lineStart + 3);
        QCOMPARE(ask(Qt::ImAnchorPosition).toInt(), 0);
        QCOMPARE(ask(Qt::ImCursorPosition).toInt(), 3);
    }
};

VORDEX_GUI_TEST_MAIN(EditorPositionsTest)
#include "EditorPositionsTest.moc"
