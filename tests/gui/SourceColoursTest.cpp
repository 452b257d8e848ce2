// The source editor's colours offscreen: what F7 refuses is marked apart
// from everything else, the red of an error well away from the colour of
// the commands, and the first line's "^^" is a command there only.

#include "GuiTestSupport.h"

#include "gui/editor/CodeEditor.h"
#include "gui/app/TForm1.h"

#include <QAction>
#include <QColor>
#include <QtTest>

#include <cmath>

using vordex::gui::CodeEditor;
using namespace vordex::test;

namespace {

using Base = QsciScintillaBase;

// The indicators on the byte at `position`.
std::vector<int> indicatorsAt(CodeEditor* editor, long position)
{
    const long all = editor->SendScintilla(Base::SCI_INDICATORALLONFOR, static_cast<unsigned long>(position));
    std::vector<int> found;
    for (int i = 0; i < 32; ++i)
        if (all & (1L << i))
            found.push_back(i);
    return found;
}

// The text colour the byte gets, invalid when none.
QColor textColour(CodeEditor* editor, long position)
{
    for (int indicator : indicatorsAt(editor, position))
        if (editor->SendScintilla(Base::SCI_INDICGETSTYLE, static_cast<unsigned long>(indicator)) == Base::INDIC_TEXTFORE)
        {
            // Scintilla's colours are 0x00BBGGRR.
            const long bgr = editor->SendScintilla(Base::SCI_INDICGETFORE, static_cast<unsigned long>(indicator));
            return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
        }
    return {};
}

// Marks beyond the text colour (a box, an underline).
int marksBesideColour(CodeEditor* editor, long position)
{
    int marks = 0;
    for (int indicator : indicatorsAt(editor, position))
        if (editor->SendScintilla(Base::SCI_INDICGETSTYLE, static_cast<unsigned long>(indicator)) != Base::INDIC_TEXTFORE)
            ++marks;
    return marks;
}

// The angle between two hues, 0 to 180 degrees.
int hueDistance(const QColor& a, const QColor& b)
{
    const int d = std::abs(a.hsvHue() - b.hsvHue()) % 360;
    return std::min(d, 360 - d);
}

} // namespace

class SourceColoursTest : public WindowTest {
    Q_OBJECT

private slots:
    void refusedLinesStandApart()
    {
        openFile("AForrasMegnyit", "p.vds", "^^NCT\r\n^CODE,MARO\r\n^ZMAG,2,5\r\n^^X\r\n^ZMAG,5\r\n");
        CodeEditor* source = w_->forrasEditor();
        // A byte by its line and column, both from 0.
        auto at = [source](long line, long column) {
            return source->SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + column;
        };
        QTRY_VERIFY(textColour(source, at(1, 0)).isValid());

        const QColor command = textColour(source, at(1, 0));  // ^CODE
        const QColor error = textColour(source, at(2, 6));    // 2,5 of ^ZMAG
        QVERIFY(error.isValid());
        QCOMPARE(error.hsvHue(), 0);  // red
        QVERIFY2(hueDistance(command, error) >= 90, qPrintable(command.name()));
        // The refused value and a "^^" that is not the first line carry a
        // mark beyond their colour; commands F7 takes carry none.
        QVERIFY(marksBesideColour(source, at(2, 6)) > 0);
        QVERIFY(marksBesideColour(source, at(3, 0)) > 0);
        QCOMPARE(textColour(source, at(3, 0)), error);
        for (long line : {0L, 1L, 2L, 4L}) {
            QCOMPARE(marksBesideColour(source, at(line, 0)), 0);
            QCOMPARE(textColour(source, at(line, 0)), command);
        }
    }
};

VORDEX_GUI_TEST_MAIN(SourceColoursTest)
#include "SourceColoursTest.moc"
