/*
 * Supplies three fixed Hungarian texts as HTML: the start-parameter help, the change log and the
 * about text. Each function builds its string from literals alone and keeps no state, so they can
 * be called in any order. The change log and the about text both carry the version macro.
 */
#include "gui/app/InfoTexts.h"

#ifndef VORDEX_VERSION
// Used when the build defines no version. The macro must expand to a plain string literal, because
// it is joined to the literals around it at compile time; a number or a variable would not compile
// there.
#define VORDEX_VERSION "0.0.0"
#endif

namespace vordex::gui {

// The limits, key letters and reading rules are written out by hand in this text, so a change in
// how the parameters are read has to be repeated here.
QString startParametersText()
{
    // Nine pairs, 18 words, so the example meets the rule of an even count given below. By the
    // table it waits 3290 ms, picks the machine Tornado, opens an 800 by 600 window at 150, 100,
    // and sets the calculator to 4 decimals, degrees and no normal form.
    QString example = QStringLiteral("d 3290 r Tornado w 800 h 600 x 150 y 100 t 4 f 1 n 0");
    QString examples = QStringLiteral("<pre>vordex.exe ") + example + QStringLiteral("</pre>");
#ifndef Q_OS_WIN
    // Other systems than Windows get a second example, where the program name has no .exe; the
    // parameters are the same string.
    examples += QStringLiteral("<p>Linuxon ugyanez:</p><pre>vordex ") + example + QStringLiteral("</pre>");
#endif
    // The examples are appended last because the text ends with the heading that introduces them.
    return QStringLiteral(
               "<h3>Indítási paraméterek</h3>"
               "<p>A program a parancssorban kulcs–érték párokat fogad: előbb a kulcs, utána az értéke. "
               "A kulcsnak csak az első betűje számít, kis- és nagybetűvel egyaránt megadható "
               "(<i>d</i>, <i>D</i> és <i>delay</i> ugyanaz). Ha a paraméterek száma páratlan, a program "
               "egyiket sem veszi figyelembe, hacsak az utolsó nem egy létező állomány: azt megnyitja "
               "(a <i>.vds</i> és <i>.dxf</i> állományt a forrás, minden mást az NC szerkesztőben), az "
               "előtte álló párokat pedig a szokásos módon olvassa. A hibás értéket figyelmen kívül hagyja; ha egy kulcs "
               "többször szerepel, az utolsó érvényes.</p>"
               "<table cellspacing='4'>"
               "<tr><td><b>d</b></td><td>várakozás az indulás előtt, ezredmásodpercben</td></tr>"
               "<tr><td><b>r</b></td><td>a gép neve: a program az ilyen nevű soros port beállítással indul "
               "a legutóbbi helyett</td></tr>"
               "<tr><td><b>w</b></td><td>a főablak szélessége képpontban (legalább 800)</td></tr>"
               "<tr><td><b>h</b></td><td>a főablak magassága képpontban (legalább 600)</td></tr>"
               "<tr><td><b>x</b></td><td>a főablak bal szélének távolsága a képernyő bal szélétől</td></tr>"
               "<tr><td><b>y</b></td><td>a főablak felső szélének távolsága a képernyő tetejétől</td></tr>"
               "<tr><td><b>t</b></td><td>a számológép tizedesjegyeinek száma, 0–9</td></tr>"
               "<tr><td><b>f</b></td><td>a számológép szögegysége: 1 fok, 0 radián</td></tr>"
               "<tr><td><b>n</b></td><td>normálalak: 1 bekapcsolva, 0 kikapcsolva</td></tr>"
               "</table>"
               "<p>Amit a <b>w</b>, <b>h</b>, <b>x</b> és <b>y</b> nem ad meg, azt az ablak onnan veszi, "
               "ahol és amekkora a legutóbbi bezáráskor volt; az első indításkor a képernyő közepére kerül, "
               "és oda kerül akkor is, ha a legutóbbi helye már egyik képernyőn sem látszana.</p>"
               "<p>Példa:</p>")
           + examples;
}

QString changeLogText()
{
    // Adjacent literals join into one string with nothing between them, so a sentence split over
    // two lines needs its space inside the quotes. The text is read as HTML: a literal < or & has
    // to be written as an entity.
    return QStringLiteral(
        "<h3>Fejlesztések</h3>"
        "<p><b>" VORDEX_VERSION "</b></p>"
        "<ul>"
        "<li>Új főablak: forrásállomány és NC program egymás mellett, állítható elválasztóval, "
        "vezérlőpanel gyorsgombokkal, állománynév-sor, számológép-sor és állapotsor.</li>"
        "<li>Minden parancs a megszokott menüjében, gyorsbillentyűvel és súgószöveggel.</li>"
        "<li>A beállítások a felhasználó munkakönyvtárában (Vordex.ini, LastFont.vdi): a betűtípus, "
        "a vezérlőpanel és a Folyamatjelző ablak állapota újraindítás után is megmarad.</li>"
        "<li>Indítási paraméterek: várakozás, gépnév, ablakméret és -hely, a számológép beállításai.</li>"
        "<li>A nyomtatási parancsok rejtve maradnak, ha nincs nyomtató.</li>"
        "<li>A főablak helye, mérete és az elválasztó helyzete újraindítás után is megmarad; a File menü "
        "alján a legutóbb megnyitott állományok, a szerkesztőben, amelyben megnyitották őket.</li>"
        "<li>Súgó F1-re: a fókuszban lévő rész vagy a nyitott menü oldala.</li>"
        "</ul>");
}

QString aboutText()
{
    return QStringLiteral(
        "<h2>Vordex'23</h2>"
        "<p>Verzió: " VORDEX_VERSION "</p>"
        "<p>Műhelyeszköz CNC megmunkáláshoz: soros port kezelő és NC kód generáló program.</p>"
        "<p>Forrásprogramból és DXF rajzból NC programot készít, a programokat soros porton "
        "elküldi a gépeknek és fogadja tőlük, szerkeszti és nyomtatja őket, táblázatba gyűjti a "
        "szerszám- és nullpont-adatokat, és egysoros számológépet is kínál.</p>");
}

} // namespace vordex::gui
