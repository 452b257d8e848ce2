// Arbitrary bytes as a settings file: no crash, no sanitizer report, and the
// reader keeps its promises: every section and key it lists is found again,
// a value written reads back, the text it would write reads back as the same
// text, and a file over the size limit or not text is refused and left alone.

#include "core/textio/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::filesystem::path workDir()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("vordex-fuzz-ini-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return d;
    }();
    return dir;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = workDir() / "a.ini";
    writeFile(file, bytes);

    // A limit just below the file: refused, and save() does not touch it.
    if (size > 0) {
        vordex::IniFile small(file, size - 1);
        require(small.unreadable() && !small.existed() && small.sections().empty());
        small.writeString("S", "K", "v");
        require(!small.save());
    }

    // Bytes that are no text of ours (a NUL, a UTF-16 byte-order mark) are
    // refused with a reason and never written; anything else reads.
    vordex::IniFile ini(file);
    const bool foreign = bytes.find('\0') != std::string::npos || bytes.starts_with("\xFF\xFE") ||
                         bytes.starts_with("\xFE\xFF");
    require(ini.unreadable() == foreign);
    if (foreign) {
        require(!ini.unreadableReason().empty() && ini.sections().empty());
        ini.writeString("S", "K", "v");
        require(!ini.save());
        return 0;
    }
    for (const std::string& section : ini.sections()) {
        require(ini.sectionExists(section));
        for (const std::string& key : ini.keys(section)) {
            require(ini.valueExists(section, key));
            (void)ini.readString(section, key, "");
            (void)ini.readInteger(section, key, 0);
        }
    }

    // The text to be written, read again, is the same text.
    const std::string text = ini.text();
    writeFile(workDir() / "b.ini", "\xEF\xBB\xBF" + text);
    require(vordex::IniFile(workDir() / "b.ini").text() == text);

    // A value written into the first section (or a new one) reads back.
    const auto sections = ini.sections();
    const std::string section = sections.empty() ? std::string("Fuzz") : sections.front();
    ini.writeString(section, "FuzzKey", "v 1");
    ini.writeInteger(section, "FuzzNumber", -42);
    require(ini.readString(section, "fuzzkey", "") == "v 1");
    require(ini.readInteger(section, "FUZZNUMBER", 0) == -42);
    require(ini.save());
    return 0;
}
