#include "platform/common/PosixFolders.h"

#include "platform/common/AbsolutePath.h"

namespace plat::detail {

namespace {

// A relative XDG_*_HOME is invalid by the base directory rules (a drive path
// counts as absolute where the rule runs on Windows).
std::string xdgFolder(const std::string& value, const std::string& home, const char* underHome) {
    if (value.starts_with('/') || isAbsolutePath(value)) return value;
    return home.empty() ? std::string{} : home + underHome;
}

}  // namespace

std::string posixConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
    return xdgFolder(xdgConfigHome, home, "/.config");
}

std::string posixDataFolder(const std::string& xdgDataHome, const std::string& home) {
    return xdgFolder(xdgDataHome, home, "/.local/share");
}

std::vector<std::string> posixTemporaryFolders(const std::string& tmpdir, const std::string& home) {
    return {tmpdir, "/tmp", "/var/tmp", home};
}

}  // namespace plat::detail
