// Reads one settings file the way the program does: a profile's fourteen keys
// from its section (the last one in the file, so every lookup crosses it), one
// key changed and the text to be written built. Prints what it found, so the
// work cannot be skipped; /usr/bin/time -v around it gives memory and time.
//
//   bench_ini FILE [SECTION] [SIZE_LIMIT_MB]

#include "core/textio/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ini FILE [SECTION] [SIZE_LIMIT_MB]\n");
        return 2;
    }
    const std::string section = argc > 2 ? argv[2] : "P_LAST";
#ifdef BENCH_INI_BEFORE_SIZE_LIMIT  // the reader had no size limit before
    vordex::IniFile ini(argv[1]);
#else
    const std::uintmax_t limitMb = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 0;
    vordex::IniFile ini = limitMb ? vordex::IniFile(argv[1], limitMb << 20) : vordex::IniFile(argv[1]);
    if (ini.unreadable()) {
        std::printf("unreadable (over the limit or not a file)\n");
        return 1;
    }
#endif
    long sum = 0;
    if (ini.sectionExists(section)) {
        for (const char* key : {"CAD_X_Mul", "CAD_Y_Mul", "CAD_Z_Mul", "G_Kod", "G2G3", "Radiusz", "Megj",
                                "Tizedesek", "Felkor", "Melyseg"})
            sum += ini.readInteger(section, key, 0);
        for (const char* key : {"CAD_X", "CAD_Y", "CAD_Z", "DXF"})
            sum += static_cast<long>(ini.readString(section, key, "").size());
    }
    ini.writeString(section, "DXF", "changed");
    std::printf("sum %ld, text %zu bytes\n", sum, ini.text().size());
    return 0;
}
