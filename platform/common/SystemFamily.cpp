/*
 * Counts each system that is not Windows as Posix.
 */
#include "platform/common/GameFiles.h"

namespace plat {

SystemFamily systemFamily() {
    return detail::thisSystem() == detail::System::Windows ? SystemFamily::Windows : SystemFamily::Posix;
}

}  // namespace plat
