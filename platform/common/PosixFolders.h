// Where a POSIX system keeps settings and temporary files, from the
// environment's values (empty for unset); both backends apply these rules.
#pragma once

#include <string>
#include <vector>

namespace plat::detail {
std::string posixConfigFolder(const std::string& xdgConfigHome, const std::string& home);
std::string posixDataFolder(const std::string& xdgDataHome, const std::string& home);
std::vector<std::string> posixTemporaryFolders(const std::string& tmpdir, const std::string& home);
}  // namespace plat::detail
