/*
 * Wraps one frame of a screen around the caller's content, which can end the loop before the
 * closing steps.
 */
#include "app/FrameStep.h"

#include "app/FullScreen.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/ScreenFrame.h"
#include "input/TAction.h"

bool FrameStep(const std::function<FrameEnd()>& content) {
    Action->update();
    FollowFullScreenKeys();
    // Goes before FollowWindowRoom, which fits the WindowScale that this call may change.
    FollowDisplayHeight();
    FollowWindowRoom();
    const FrameEnd end = content();
    if (end.leave) return false;
    plat::useColour(255, 255, 255);
    if (end.music) KeepMusicPlaying();
    KeepSettingsSaved();
    if (Action->Close == 1) plat::endProgram();
    return true;
}
