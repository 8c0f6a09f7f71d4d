// Windows' "Show animations in Windows" switch, as the client-area animation setting.
#include "platform/platform.h"

#include <windows.h>

namespace plat {

bool desktopWantsLessMotion() {
    BOOL animations = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0)) return false;
    return animations == FALSE;
}

}  // namespace plat
