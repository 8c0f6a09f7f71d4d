#include "platform/common/PosixFolders.h"

#include "platform/common/AbsolutePath.h"

namespace plat::detail {

std::string posixConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
    // A relative XDG_CONFIG_HOME is invalid by the base directory rules (a
    // drive path counts as absolute where the rule runs on Windows).
    if (xdgConfigHome.starts_with('/') || isAbsolutePath(xdgConfigHome)) return xdgConfigHome;
    return home.empty() ? std::string{} : home + "/.config";
}

std::string posixDataFolder(const std::string& xdgDataHome, const std::string& home) {
    if (xdgDataHome.starts_with('/') || isAbsolutePath(xdgDataHome)) return xdgDataHome;
    return home.empty() ? std::string{} : home + "/.local/share";
}

std::vector<std::string> posixTemporaryFolders(const std::string& tmpdir, const std::string& home) {
    return {tmpdir, "/tmp", "/var/tmp", home};
}

}  // namespace plat::detail
