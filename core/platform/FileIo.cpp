#include "core/platform/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vordex {
namespace {

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

std::string systemError() { return std::strerror(errno); }

std::FILE* openFile(const std::filesystem::path& file, const char* mode)
{
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(file.c_str(), wmode.c_str());
#else
    return std::fopen(file.c_str(), mode);
#endif
}

bool flushToDisk(std::FILE* f)
{
    if (std::fflush(f) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return ::fsync(fileno(f)) == 0;
#endif
}

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error)
{
    std::FILE* f = openFile(file, "rb");
    if (!f) {
        setError(error, systemError());
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    if (failed)
        setError(error, systemError());
    std::fclose(f);
    if (failed)
        return std::nullopt;
    return data;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error)
{
    // Replacing goes through a rename, which a read-only file would not stop:
    // honour the protection explicitly.
    std::error_code statusError;
    auto current = std::filesystem::status(file, statusError);
    using std::filesystem::perms;
    if (!statusError && std::filesystem::is_regular_file(current)
        && (current.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none) {
        setError(error, "az állomány írásvédett");
        return false;
    }
    std::random_device rd;
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(rd() % 1000000);

    std::FILE* f = openFile(temp, "wb");
    if (!f) {
        setError(error, systemError());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && flushToDisk(f);
    if (!ok)
        setError(error, systemError());
    if (std::fclose(f) != 0 && ok) {
        setError(error, systemError());
        ok = false;
    }
    std::error_code ec;
    if (ok) {
        // Keep the access rights of the file being replaced.
        auto status = std::filesystem::status(file, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(temp, status.permissions(), ec);
        ec.clear();
        std::filesystem::rename(temp, file, ec);
        if (ec) {
            setError(error, ec.message());
            ok = false;
        }
    }
    if (!ok)
        std::filesystem::remove(temp, ec);
    return ok;
}

std::filesystem::path pathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathToUtf8(const std::filesystem::path& path)
{
    std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

} // namespace vordex
