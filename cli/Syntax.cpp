/*
 * Builds the command table once, on first use, and answers from it: findCommand looks a row up by
 * name, and helpText prints the rows in the order they were added. A row ties a command's texts
 * and options to the function that runs it, so a new command is one more add in buildTable. The
 * rows are handed out by reference and pointer into a constant static table, so callers can keep
 * them for the life of the program.
 */
#include "cli/Syntax.h"

#include "cli/Commands.h"

#include "core/textio/Utf8.h"

namespace vordex::cli {
namespace {

using Takes = OptionSpec::Takes;

// The synopsis and the first help line share a line when the synopsis fits
// before this column (counted from the indent).
constexpr std::size_t kHelpColumn = 30;

std::vector<CommandSyntax> buildTable()
{
    // These three specs are shared by several rows: --name by format, upper, dollar and tools,
    // --port and --init by send and receive. A change here reaches all of them.
    const OptionSpec name = OptionSpec::valued("--name", Takes::Value);
    const OptionSpec port = OptionSpec::valued("--port", Takes::NonEmptyValue, true);
    const OptionSpec init = OptionSpec::valued("--init", Takes::NonEmptyValue, true);
    const auto flag = OptionSpec::flag;

    std::vector<CommandSyntax> table;
    // One slot for each add below. emplace_back then never reallocates, which would leave the
    // references returned by add dangling; raise the number along with the rows.
    table.reserve(13);
    // A row; the fields that differ from the defaults are set after it.
    auto add = [&](std::string_view command, std::string_view synopsis, std::vector<std::string_view> help,
                   int (*run)(const ParsedOptions&)) -> CommandSyntax& {
        CommandSyntax& c = table.emplace_back();
        c.name = command;
        c.synopsis = synopsis;
        // The lines arrive as string_views, so their text must live as long as the table does.
        // String literals do; a temporary std::string would not.
        c.help = std::move(help);
        c.run = run;
        return c;
    };

    // textTool serves three commands and takes the command name first, so a lambda adapts it to
    // the signature of run. It can capture nothing, because run is a plain function pointer; the
    // name passed must match the row's, since textTool chooses the rewriting by it.
    CommandSyntax& format = add("format", "format ÁLLOMÁNY [--name NÉV]",
                                {"NC program tagolása (F8); Siemens programot csak nagybetűssé alakít"},
                                [](const ParsedOptions& o) { return textTool("format", o); });
    format.options = {name};
    format.marks = OptionMarks::Named;

    CommandSyntax& upper = add("upper", "upper ÁLLOMÁNY", {"NC program nagybetűssé alakítása (F9)"},
                               [](const ParsedOptions& o) { return textTool("upper", o); });
    upper.marks = OptionMarks::Named;
    // The synopsis leaves --name out here: textTool reads the name for every command but uses it
    // only in format's Siemens test.
    upper.alsoOptions = {name.name};

    CommandSyntax& dollar = add("dollar", "dollar ÁLLOMÁNY", {"a $ jelek átírása ^-re a forrásprogramban"},
                                [](const ParsedOptions& o) { return textTool("dollar", o); });
    dollar.marks = OptionMarks::Named;
    dollar.alsoOptions = {name.name};

    CommandSyntax& calcRow = add("calc", "calc [--decimals N] [--rad] [--normal] [--value] [--] KIFEJEZÉS",
                                 {"kifejezés kiszámítása a számológéppel (alapesetben 3 tizedes,",
                                  "fokban); --value: a kerekítetlen érték 17 értékes jeggyel;",
                                  "hibánál a hibakód és a hibaüzenet tabulátorral elválasztva"},
                                 calc);
    calcRow.options = {OptionSpec::numbered("--decimals", {0, 9, 1}), flag("--rad"), flag("--normal"),
                       flag("--value")};
    calcRow.marks = OptionMarks::Dash;

    add("process", "process FORRÁS [--init-dir KÖNYVTÁR] [--source-dir KÖNYVTÁR] [--yes]",
        {"forrásprogram feldolgozása (F7): NC program a forrás mellé;",
         "a profilok a KÖNYVTÁR Codes.ini és Seq.ini állományából, a rajzok",
         "a --source-dir (alapesetben a forrás) könyvtárából; --yes: felülírás"},
        process)
        .options = {OptionSpec::valued("--init-dir", Takes::NonEmptyValue),
                    OptionSpec::valued("--source-dir", Takes::NonEmptyValue), flag("--yes")};

    CommandSyntax& sendRow = add("send", "send --port NÉV --init BEÁLLÍTÁS [--question-marks] ÁLLOMÁNY",
                                 {"NC program küldése soros porton (F5); NÉV: COM1..COM12 (a",
                                  "munkakönyvtár Vordex.ini [PortMap] szakasza szerint), eszköz, vagy",
                                  "hálózati port: tcp://GÉP:PORT, rfc2217://GÉP:PORT;",
                                  "BEÁLLÍTÁS: pl. 9600,e,7,2 vagy 9600,e,7,2,x; Ctrl+C: leállítás;",
                                  "a Windows-1250 kódlapban nem meglévő karakter miatt nem küld,",
                                  "csak --question-marks mellett, akkor helyette \"?\" megy ki"},
                                 send);
    sendRow.options = {port, init, flag("--question-marks")};
    sendRow.explains = true;

    // The help quotes defaults that are set elsewhere: the end character 20 is kDefaultEnd in
    // cli/SerialCommands.cpp. A changed default has to be changed in this text too.
    CommandSyntax& receiveRow =
        add("receive", "receive --port NÉV --init BEÁLLÍTÁS [--end KÓD] [--out ÁLLOMÁNY] [--wait MP] [--idle EZREDMP]",
            {"program fogadása soros porton (F6), LF sorvégekkel, a szabványos",
             "kimenetre vagy az ÁLLOMÁNY helyére (csak hibátlan fogadás után);",
             "KÓD: a záró karakter (0-255, alapesetben 20); az első byte-ra",
             "MP másodpercig vár (alapesetben Ctrl+C-ig); EZREDMP ezredmásodperc",
             "csend után vége (alapesetben 50, hálózati portnál 1000)"},
            receive);
    // The range of --end matters to receive, which narrows the number to one byte: 276 would turn
    // into 20 there. Without --wait the reception has no deadline for the first byte.
    receiveRow.options = {port, init,
                          OptionSpec::numbered("--end", {0, 255}, "a záró karakter kódja 0 és 255 közötti egész szám"),
                          OptionSpec::valued("--out", Takes::NonEmptyValue),
                          OptionSpec::numbered("--wait", {1, 86400}, "a várakozás 1 és 86400 közötti másodperc"),
                          OptionSpec::numbered("--idle", {1, 600000}, "a csend 1 és 600000 közötti ezredmásodperc")};
    // The output file is given with --out, not as an operand. serialOptions reads the operand for
    // send and receive alike, but receive makes no use of it.
    receiveRow.operands = 0;
    receiveRow.operandRequired = false;
    receiveRow.explains = true;

    CommandSyntax& portsRow = add("ports", "ports", {"a megnyitható soros portok (COM1..COM12) és eszközeik"}, ports);
    portsRow.operands = 0;
    portsRow.operandRequired = false;

    CommandSyntax& dncRow =
        add("dnc", "dnc [--init-dir KÖNYVTÁR]",
            {"DNC-kiszolgáló: a KÖNYVTÁR (alapesetben a munkakönyvtár) DNC.ini",
             "állományának minden gépét egyszerre szolgálja ki (RS232.ini,",
             "Vordex.ini), a naplót a munkakönyvtár DNC-naplo.csv állományába",
             "és a szabványos hibakimenetre írja; SIGTERM, Ctrl+C: leállás,",
             "SIGHUP: a beállítások újraolvasása"},
            dnc);
    dncRow.options = {OptionSpec::valued("--init-dir", Takes::NonEmptyValue)};
    dncRow.operands = 0;
    dncRow.operandRequired = false;

    add("tools", "tools ÁLLOMÁNY [--name NÉV] [--all]",
        {"az NCT (.nct) vagy Siemens (.spi, .ini) szerszámtáblázat (F11),",
         "UTF-8 kódolással, LF sorvégekkel; NÉV: a dokumentum neve (ennek",
         "kiterjesztése dönt), --all: az összes szerszám listája is"},
        tools)
        .options = {name, flag("--all")};

    // --rapid, --tool-change and --limits are declared with valued, not numbered, so this row
    // states no range for them.
    add("plot",
        "plot PROGRAM [--mill|--lathe|--lathe-radius] [--summary] [--moves] [--svg KÉP|--png KÉP] "
        "[--rapid MM/PERC] [--tool-change MP] [--limits XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX]",
        {"az NC program pályája: --summary (alapeset) az összegzés és az",
         "üzenetek, --moves mozgásonként egy JSON sor, --svg vagy --png a",
         "pálya képe (maró felülről, eszterga Z-X síkban); a gépet a program",
         "adja, ha nincs megadva; --rapid a gyorsmenet sebessége (alapeset",
         "5000), --tool-change a szerszámcsere ideje (alapeset 5), --limits a",
         "gép munkaterülete mm-ben; hibás programnál a kilépési kód 1"},
        plot)
        .options = {flag("--mill"), flag("--lathe"), flag("--lathe-radius"), flag("--summary"), flag("--moves"),
                    OptionSpec::valued("--svg", Takes::NonEmptyValue),
                    OptionSpec::valued("--png", Takes::NonEmptyValue),
                    OptionSpec::valued("--rapid", Takes::NonEmptyValue),
                    OptionSpec::valued("--tool-change", Takes::NonEmptyValue),
                    OptionSpec::valued("--limits", Takes::NonEmptyValue)};

    // help and version have no function to run. A caller must handle a null run before calling
    // through the row.
    add("help", "help", {"ez a súgó"}, nullptr);
    add("version", "version", {"a program változata"}, nullptr);
    return table;
}

} // namespace

const std::vector<CommandSyntax>& commandSyntaxes()
{
    // A function-local static is built on the first call, under a lock of the language's own, and
    // so does not depend on the initialization order of other files.
    static const std::vector<CommandSyntax> table = buildTable();
    return table;
}

const CommandSyntax* findCommand(std::string_view name)
{
    // The match is exact and case-sensitive: "Send" or "sen" finds nothing.
    for (const CommandSyntax& c : commandSyntaxes())
        if (c.name == name)
            return &c;
    return nullptr;
}

std::string helpText()
{
    // Two spaces of margin plus the column: continuation lines start after 32 spaces, right under
    // the first help line.
    const std::string indent(2 + kHelpColumn, ' ');
    std::string text = "Használat: vordex-cli PARANCS [KAPCSOLÓK] ...\n"
                       "Parancsok:\n";
    for (const CommandSyntax& c : commandSyntaxes()) {
        text += "  ";
        text += c.synopsis;
        // Counted in characters, not bytes, or accented letters would shift the column: "upper
        // ÁLLOMÁNY" is 14 characters but 16 bytes in UTF-8.
        const std::size_t width = utf8CharacterCount(c.synopsis);
        // At least two spaces must separate synopsis and help. format's synopsis is 28 characters
        // and just fits, with 2 spaces added; the 35 of tools get a line of their own. The test
        // also keeps the unsigned subtraction below from wrapping.
        bool first = width + 2 <= kHelpColumn;
        if (first)
            text.append(kHelpColumn - width, ' ');
        else
            text += '\n';
        // The line break after a short synopsis comes from this loop, so each row needs at least
        // one help line.
        for (std::string_view line : c.help) {
            // Only a help line that continues the synopsis line goes without the indent; after a
            // long synopsis even the first one is indented.
            if (!first)
                text += indent;
            text += line;
            text += '\n';
            first = false;
        }
    }
    text += "A szövegeszközök eredménye a szabványos kimenetre kerül, az állomány kódolásában, CR LF\n"
            "sorvégekkel.\n";
    return text;
}

} // namespace vordex::cli
