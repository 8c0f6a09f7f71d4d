// The user's folders and languages from the environment, with the passwd
// entry's home for a game started without HOME (by a service manager, cron or
// env -i) as much as from a desktop.
#include "platform/common/LocaleNames.h"
#include "platform/common/PosixFolders.h"
#include "platform/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace plat {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) return {};
        return found->pw_dir;
    }
}

std::string configFolder() { return detail::posixConfigFolder(environment("XDG_CONFIG_HOME"), homeFolder()); }

std::vector<std::string> temporaryFolders() {
    return detail::posixTemporaryFolders(environment("TMPDIR"), environment("HOME"));
}

std::vector<std::string> preferredLanguages() {
    return detail::languagesOfLocale(environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
                                     environment("LANG"));
}

}  // namespace plat
