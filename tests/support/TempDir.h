#pragma once
// A fresh folder per test, removed afterwards; also points HOME and the XDG
// folders into it so nothing touches the real user's files.

#include <filesystem>
#include <string>

namespace vordex::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str(const std::string& name = "") const;
    // Writes bytes to a file below the folder and returns its full path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Sets HOME, XDG_CONFIG_HOME and XDG_DATA_HOME below `root` for the lifetime
// of the object and restores them afterwards.
class FakeHome {
public:
    explicit FakeHome(const std::filesystem::path& root);
    ~FakeHome();
    std::filesystem::path home, config, data;

private:
    std::string oldHome_, oldConfig_, oldData_;
    bool hadHome_, hadConfig_, hadData_;
};

} // namespace vordex::test
