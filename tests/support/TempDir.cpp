/*
 * Gives a test its own folder under the system's temporary directory and, through FakeHome, an
 * environment whose home folders lie below a given root. TempDir removes its folder with
 * everything in it, while FakeHome only puts the variables back and leaves its folders to the
 * owner of the root. The environment belongs to the whole process, so overlapping FakeHome objects
 * must end in reverse order.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace vordex::test {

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
    // Appending an empty name would add a trailing separator.
    return (name.empty() ? path_ : path_ / name).string();
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::filesystem::path p = path_ / name;
    // Lets the name contain folders, such as "a/b.txt".
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return p;
}

std::string TempDir::read(const std::string& name) const
{
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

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
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

FakeHome::FakeHome(const std::filesystem::path& root)
    : home(root / "home"), config(root / "home/.config"), data(root / "home/.local/share")
{
    // The old values must be saved before the first setenv() below.
    hadHome_ = saveEnv("HOME", oldHome_);
    hadConfig_ = saveEnv("XDG_CONFIG_HOME", oldConfig_);
    hadData_ = saveEnv("XDG_DATA_HOME", oldData_);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(config);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

FakeHome::~FakeHome()
{
    restoreEnv("HOME", hadHome_, oldHome_);
    restoreEnv("XDG_CONFIG_HOME", hadConfig_, oldConfig_);
    restoreEnv("XDG_DATA_HOME", hadData_, oldData_);
}

} // namespace vordex::test
