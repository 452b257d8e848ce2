#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace vordex::test {
namespace {

// Names and paths are UTF-8 on every system (a narrow path on Windows
// would be in the ANSI code page).
std::filesystem::path utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

} // namespace

TempDir::TempDir()
{
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("vordex-test-" + std::to_string(rd()));
        // False means the name already exists, perhaps from a test running at the same time;
        // another number is then drawn.
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempDir::~TempDir()
{
    // With an error code the calls report instead of throwing, which a destructor must not do.
    std::error_code ec;
    // Tests may leave read-only files or folders behind; make them removable.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::str(const std::string& name) const
{
    // In the system's own spelling, as the program shows paths.
    std::filesystem::path p = name.empty() ? path_ : path_ / utf8Path(name);
    const std::u8string text = p.make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::filesystem::path p = path_ / utf8Path(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return p;
}

std::string TempDir::read(const std::string& name) const
{
    std::ifstream in(path_ / utf8Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// The C runtime of Windows has no setenv; _putenv_s with an empty value
// removes the variable.
void setEnv(const char* name, const std::string& value)
{
#ifdef _WIN32
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

void unsetEnv(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// Tells an unset variable from an empty one, so that restoreEnv() can unset it again. The text is
// copied because a later setenv() may overwrite it.
bool saveEnv(const char* name, std::string& value)
{
    const char* v = std::getenv(name);
    if (v)
        value = v;
    return v != nullptr;
}

void restoreEnv(const char* name, bool had, const std::string& value)
{
    if (had)
        setEnv(name, value);
    else
        unsetEnv(name);
}

} // namespace

FakeHome::FakeHome(const std::filesystem::path& root)
    : home(root / "home"), config(root / "home/.config"), data(root / "home/.local/share")
{
    hadHome_ = saveEnv("HOME", oldHome_);
    hadConfig_ = saveEnv("XDG_CONFIG_HOME", oldConfig_);
    hadData_ = saveEnv("XDG_DATA_HOME", oldData_);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(config);
    setEnv("HOME", home.string());
    setEnv("XDG_CONFIG_HOME", config.string());
    setEnv("XDG_DATA_HOME", data.string());
}

FakeHome::~FakeHome()
{
    restoreEnv("HOME", hadHome_, oldHome_);
    restoreEnv("XDG_CONFIG_HOME", hadConfig_, oldConfig_);
    restoreEnv("XDG_DATA_HOME", hadData_, oldData_);
}

} // namespace vordex::test
