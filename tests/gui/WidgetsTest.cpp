// The pieces under the main window: the font record's mapping to Qt, the
// editors' fixed-pitch stand-in font (and the editor showing it), Qt's
// Hungarian texts and the Qt message boxes of the core's dialog interface.

#include "tests/gui/GuiTestSupport.h"

#include "gui/editor/CodeEditor.h"
#include "gui/widgets/FontMapping.h"
#include "gui/widgets/QtDialogs.h"
#include "gui/app/QtTranslation.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

using namespace vordex;
using namespace vordex::gui;

// Sends font records, colours, editor fonts, Qt's translation and message boxes through the gui
// functions and compares the outcome with what Qt or the editor reports. Qt Test calls a slot
// ending in _data first and then runs the slot of the same name once per row; QFETCH reads the
// columns by name, so names and types must agree in both. The three enums are declared as meta
// types because QTest stores column values by meta type. Fonts and colours are checked in both
// directions, and the message box test answers the box from a timer while show() waits.
Q_DECLARE_METATYPE(vordex::DialogButtons)
Q_DECLARE_METATYPE(vordex::DialogIcon)
Q_DECLARE_METATYPE(vordex::DialogAnswer)

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // A height other than 0 decides the size in pixels by its absolute value, whatever its sign:
    // -13 gives 13 and 16 gives 16. With height 0 the size counts instead, as points, and Qt then
    // reports a pixel size of -1.
    void recordToFont_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("character height") << -13 << 10 << 0 << 13 << -1;
        QTest::newRow("cell height") << 16 << 12 << 0 << 16 << -1;
        QTest::newRow("size only") << 0 << 12 << 0 << -1 << 12;
        QTest::newRow("bold italic") << -15 << 11 << int(FontRecord::Bold | FontRecord::Italic) << 15 << -1;
        QTest::newRow("underline strike-out") << -15 << 11 << int(FontRecord::Underline | FontRecord::StrikeOut) << 15
                                              << -1;
    }
    void recordToFont()
    {
        QFETCH(int, height);
        QFETCH(int, size);
        QFETCH(int, style);
        QFETCH(int, pixelSize);
        QFETCH(int, pointSize);
        FontRecord record;
        record.faceName = "Courier New";
        record.height = height;
        record.size = size;
        record.style = std::uint8_t(style);
        const QFont font = toQFont(record);
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pixelSize(), pixelSize);
        // A row with -1 here is sized in pixels, and the comparison above already settles it.
        if (pointSize > 0)
            QCOMPARE(font.pointSize(), pointSize);
        // The style is a set of bits, so each flag is compared on its own. The bold italic row
        // thus also shows that underline and strike-out stay off.
        QCOMPARE(font.bold(), bool(style & FontRecord::Bold));
        QCOMPARE(font.italic(), bool(style & FontRecord::Italic));
        QCOMPARE(font.underline(), bool(style & FontRecord::Underline));
        QCOMPARE(font.strikeOut(), bool(style & FontRecord::StrikeOut));
    }

    // Heights are expected negative and sizes in whole points, with numbers that fit 96 dots per
    // inch: 13 pixels are 13 * 72 / 96 = 9.75 points, so size 10, and 12 points are 12 * 96 / 72 =
    // 16 pixels, so height -16.
    void fontToRecord_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("style");
        QFont pixels = pixelFont("Courier New", 13);
        QFont points("Liberation Mono");
        points.setPointSize(12);
        QFont styled = pixelFont("Liberation Mono", 20, true, true);
        styled.setUnderline(true);
        QTest::newRow("pixels") << pixels << -13 << 10 << 0;
        QTest::newRow("points") << points << -16 << 12 << 0;
        QTest::newRow("styled") << styled << -20 << 15
                                << int(FontRecord::Bold | FontRecord::Italic | FontRecord::Underline);
    }
    void fontToRecord()
    {
        QFETCH(QFont, font);
        QFETCH(int, height);
        QFETCH(int, size);
        QFETCH(int, style);
        // A QFont carries no colour, so the record's colour is handed in beside it and must come
        // out unchanged, high bit included.
        const FontRecord record = toFontRecord(font, 0x80000008u);
        QCOMPARE(QString::fromStdString(record.faceName), font.family());
        QCOMPARE(record.height, height);
        QCOMPARE(record.size, size);
        QCOMPARE(int(record.style), style);
        QCOMPARE(record.color, 0x80000008u);
        // And back: the record gives the same font.
        const QFont back = toQFont(record);
        QCOMPARE(back.family(), font.family());
        // The way back goes by the height, so even the font made with 12 points returns sized in
        // pixels: 16 for height -16.
        QCOMPARE(back.pixelSize(), -height);
        QCOMPARE(back.bold(), font.bold());
        QCOMPARE(back.italic(), font.italic());
    }

    // Red sits in the lowest byte and blue in the third, so 0x00030201 is red 1, green 2, blue 3.
    // The window text value stands for a system colour without red, green and blue parts of its
    // own: it becomes an invalid QColor, and the invalid QColor must turn back into the same
    // value.
    void colors_data()
    {
        QTest::addColumn<uint>("colorRef");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("mixed") << 0x00030201u << QColor(1, 2, 3);
        QTest::newRow("window text") << 0x80000008u << QColor();
    }
    void colors()
    {
        QFETCH(uint, colorRef);
        QFETCH(QColor, color);
        QCOMPARE(toQColor(colorRef), color);
        QCOMPARE(toColorRef(color), colorRef);
    }

    // Whatever fonts are installed and whatever the theme calls its fixed
    // font: a family that is missing gets a stand-in that is fixed-pitch.
    void editorFontStandsInFixedPitch_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("themeFixed");   // empty: the platform theme's
        QTest::addColumn<QString>("shownFamily");  // empty: any fixed-pitch family
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("missing Courier New") << "Courier New" << "" << "" << true;
        QTest::newRow("unknown family") << "Vordex No Such Family" << "" << "" << true;
        QTest::newRow("unknown family, proportional theme font")
            << "Vordex No Such Family" << "Liberation Sans" << "" << true;
        QTest::newRow("unknown family, theme font missing") << "Vordex No Such Family" << "Vordex Nor This" << ""
                                                            << true;
        QTest::newRow("installed fixed-pitch") << "Liberation Mono" << "" << "Liberation Mono" << true;
        QTest::newRow("installed proportional: the user's choice") << "Liberation Sans" << "" << "Liberation Sans"
                                                                   << false;
    }
    void editorFontStandsInFixedPitch()
    {
        QFETCH(QString, family);
        QFETCH(QString, themeFixed);
        QFETCH(QString, shownFamily);
        QFETCH(bool, fixedPitch);
        // Installed fonts differ between machines; a row that expects a certain family means
        // nothing where that family is missing.
        if (!shownFamily.isEmpty() && !QFontDatabase::families().contains(shownFamily))
            QSKIP("the family of this case is not installed");
        // An empty result means there is no family to stand in, so a fixed-pitch font cannot be
        // demanded.
        if (fixedPitch && fixedPitchFamily(pixelFont(family, 13), QString()).isEmpty())
            QSKIP("no installed family is fixed-pitch");
        const QFont font = themeFixed.isEmpty() ? editorFont(pixelFont(family, 13))
                                                : editorFont(pixelFont(family, 13), themeFixed);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), 13);
        const QFontInfo shown(font);
        QCOMPARE(shown.fixedPitch(), fixedPitch);
        if (!shownFamily.isEmpty())
            QCOMPARE(shown.family(), shownFamily);
        // The editor shows the text in it: narrow and wide letters take the
        // same room there.
        CodeEditor editor(CodeEditor::Language::Nc);
        editor.setTextFont(font);
        QCOMPARE(editor.font().family(), family);
        // Asks Scintilla for the width in pixels of a text in its default style, so the check
        // covers what the editor draws with and not just the font its widget holds.
        const auto width = [&](const char* text) {
            return editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                        static_cast<uintptr_t>(QsciScintillaBase::STYLE_DEFAULT), text);
        };
        // Ten narrow and ten wide letters are equally wide in a fixed-pitch font and differ in a
        // proportional one, so the result of the comparison must itself equal fixedPitch. The
        // proportional row would fail if the editor replaced the user's choice.
        QCOMPARE(width("iiiiiiiiii") == width("MMMMMMMMMM"), fixedPitch);
    }

    // The set-up installs Qt's translations; without them Qt's own buttons
    // and dialogs stay English.
    void qtTextsInHungarian()
    {
        QTranslator translator;
        QVERIFY2(loadQtTranslation(translator), "qtbase_hu.qm is missing (package qt6-translations-l10n)");
        // translate() gives an empty string for a text it does not know, so this proves that the
        // loaded catalogue holds the Hungarian text.
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    }

    void messageBoxes_data()
    {
        QTest::addColumn<DialogButtons>("buttons");
        QTest::addColumn<DialogIcon>("icon");
        QTest::addColumn<int>("press");  // a standard button, or 0 for Escape
        QTest::addColumn<QMessageBox::Icon>("qtIcon");
        QTest::addColumn<int>("qtButtons");
        QTest::addColumn<DialogAnswer>("answer");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int yesNoCancel = yesNo | QMessageBox::Cancel;
        QTest::newRow("error, OK") << DialogButtons::Ok << DialogIcon::Error << int(QMessageBox::Ok)
                                   << QMessageBox::Critical << int(QMessageBox::Ok) << DialogAnswer::Ok;
        QTest::newRow("question, Yes") << DialogButtons::YesNo << DialogIcon::Warning << int(QMessageBox::Yes)
                                       << QMessageBox::Warning << yesNo << DialogAnswer::Yes;
        QTest::newRow("question, No") << DialogButtons::YesNo << DialogIcon::Question << int(QMessageBox::No)
                                      << QMessageBox::Question << yesNo << DialogAnswer::No;
        QTest::newRow("three ways, Cancel") << DialogButtons::YesNoCancel << DialogIcon::Warning
                                            << int(QMessageBox::Cancel) << QMessageBox::Warning << yesNoCancel
                                            << DialogAnswer::Cancel;
        // Escape presses the button Qt picks as the box's escape button: Cancel in this row, and
        // No in the next one, which has no Cancel.
        QTest::newRow("three ways, Escape") << DialogButtons::YesNoCancel << DialogIcon::Information << 0
                                            << QMessageBox::Information << yesNoCancel << DialogAnswer::Cancel;
        QTest::newRow("question, Escape") << DialogButtons::YesNo << DialogIcon::None << 0 << QMessageBox::NoIcon
                                          << yesNo << DialogAnswer::No;
    }
    void messageBoxes()
    {
        QFETCH(DialogButtons, buttons);
        QFETCH(DialogIcon, icon);
        QFETCH(int, press);
        QFETCH(QMessageBox::Icon, qtIcon);
        QFETCH(int, qtButtons);
        QFETCH(DialogAnswer, answer);
        QString title, text;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        int shownButtons = 0;
        Qt::TextFormat format = Qt::AutoText;
        // show() returns only with an answer, so the press has to be queued before the call. The
        // timer fires once the box runs its event loop, and the captured locals are still alive
        // then because this function is waiting in show().
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The values are copied out here and compared after show(), since the press closes the
            // box. A failing QCOMPARE in this lambda would also return before the press and leave
            // the box waiting.
            title = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            shownButtons = int(box->standardButtons());
            format = box->textFormat();
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QtDialogs dialogs;
        const DialogAnswer got = dialogs.show({"Vordex - Figyelem!", "A forrásállomány nincs elmentve! Elmenti?", icon,
                                               buttons});
        QCOMPARE(title, QStringLiteral("Vordex - Figyelem!"));
        QCOMPARE(text, QStringLiteral("A forrásállomány nincs elmentve! Elmenti?"));
        QCOMPARE(shownIcon, qtIcon);
        QCOMPARE(shownButtons, qtButtons);
        QCOMPARE(got, answer);
        // The variable starts as AutoText, which would let Qt guess at markup, so this passes only
        // when the box itself was set to plain text.
        QCOMPARE(format, Qt::PlainText);  // a server's "<h1>" or a file name shows as written
    }
};

VORDEX_GUI_TEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
