// vordex-cli: the core's jobs from a shell, for scripts and batch work.

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/StandardOutput.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void usage(std::ostream& out)
{
    out << "Használat: vordex-cli PARANCS [KAPCSOLÓK] ...\n"
           "Parancsok:\n"
           "  format ÁLLOMÁNY [--name NÉV]  NC program tagolása (F8); Siemens programot csak nagybetűssé alakít\n"
           "  upper ÁLLOMÁNY                NC program nagybetűssé alakítása (F9)\n"
           "  dollar ÁLLOMÁNY               a $ jelek átírása ^-re a forrásprogramban\n"
           "  calc [--decimals N] [--rad] [--normal] [--value] [--] KIFEJEZÉS\n"
           "                                kifejezés kiszámítása a számológéppel (alapesetben 3 tizedes,\n"
           "                                fokban); --value: a kerekítetlen érték 17 értékes jeggyel;\n"
           "                                hibánál a hibakód és a hibaüzenet tabulátorral elválasztva\n"
           "  process FORRÁS [--init-dir KÖNYVTÁR] [--source-dir KÖNYVTÁR] [--yes]\n"
           "                                forrásprogram feldolgozása (F7): NC program a forrás mellé;\n"
           "                                a profilok a KÖNYVTÁR Codes.ini és Seq.ini állományából, a rajzok\n"
           "                                a --source-dir (alapesetben a forrás) könyvtárából; --yes: felülírás\n"
           "  send --port NÉV --init BEÁLLÍTÁS [--question-marks] ÁLLOMÁNY\n"
           "                                NC program küldése soros porton (F5); NÉV: COM1..COM12 (a\n"
           "                                munkakönyvtár Vordex.ini [PortMap] szakasza szerint) vagy eszköz,\n"
           "                                BEÁLLÍTÁS: pl. 9600,e,7,2 vagy 9600,e,7,2,x; Ctrl+C: leállítás;\n"
           "                                a Windows-1250 kódlapban nem meglévő karakter miatt nem küld,\n"
           "                                csak --question-marks mellett, akkor helyette \"?\" megy ki\n"
           "  receive --port NÉV --init BEÁLLÍTÁS [--end KÓD] [--out ÁLLOMÁNY] [--wait MP]\n"
           "                                program fogadása soros porton (F6), LF sorvégekkel, a szabványos\n"
           "                                kimenetre vagy az ÁLLOMÁNY helyére (csak hibátlan fogadás után);\n"
           "                                KÓD: a záró karakter (0-255, alapesetben 20); az első byte-ra\n"
           "                                MP másodpercig vár (alapesetben Ctrl+C-ig)\n"
           "  ports                         a megnyitható soros portok (COM1..COM12) és eszközeik\n"
           "  tools ÁLLOMÁNY [--name NÉV] [--all]\n"
           "                                az NCT (.nct) vagy Siemens (.spi, .ini) szerszámtáblázat (F11),\n"
           "                                UTF-8 kódolással, LF sorvégekkel; NÉV: a dokumentum neve (ennek\n"
           "                                kiterjesztése dönt), --all: az összes szerszám listája is\n"
           "  help                          ez a súgó\n"
           "  version                       a program változata\n"
           "A szövegeszközök eredménye a szabványos kimenetre kerül, az állomány kódolásában, CR LF\n"
           "sorvégekkel.\n";
}

} // namespace

int main(int argc, char** argv)
{
    vordex::cli::setUpConsole();
    const std::vector<std::string> all = vordex::cli::commandLineArguments(argc, argv);
    if (all.size() < 2) {
        usage(std::cerr);
        return 2;
    }
    const std::string command = all[1];
    const std::vector<std::string> args(all.begin() + 2, all.end());
    if (command == "help" || command == "--help" || command == "-h") {
        std::ostringstream text;
        usage(text);
        return vordex::cli::writeStandardOutput(text.str()) ? 0 : 1;
    }
    if (command == "version" || command == "--version")
        return vordex::cli::writeStandardOutput(std::string("Vordex ") + VORDEX_VERSION + '\n') ? 0 : 1;
    if (command == "format" || command == "upper" || command == "dollar")
        return vordex::cli::textTool(command, args);
    if (command == "calc")
        return vordex::cli::calc(args);
    if (command == "process")
        return vordex::cli::process(args);
    if (command == "send")
        return vordex::cli::send(args);
    if (command == "receive")
        return vordex::cli::receive(args);
    if (command == "ports")
        return vordex::cli::ports(args);
    if (command == "tools")
        return vordex::cli::tools(args);
    std::cerr << "vordex-cli: ismeretlen parancs: " << command << '\n';
    usage(std::cerr);
    return 2;
}
