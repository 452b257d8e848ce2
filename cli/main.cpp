// vordex-cli: the core's jobs from a shell, for scripts and batch work.

#include <cstring>
#include <iostream>
#include <string>

namespace {

void usage(std::ostream& out)
{
    out << "Használat: vordex-cli PARANCS [KAPCSOLÓK] ...\n"
           "Parancsok:\n"
           "  help      ez a súgó\n"
           "  version   a program változata\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    std::string command = argv[1];
    if (command == "help" || command == "--help" || command == "-h") {
        usage(std::cout);
        return 0;
    }
    if (command == "version" || command == "--version") {
        std::cout << "Vordex " << VORDEX_VERSION << '\n';
        return 0;
    }
    std::cerr << "vordex-cli: ismeretlen parancs: " << command << '\n';
    usage(std::cerr);
    return 2;
}
