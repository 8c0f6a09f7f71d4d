// Shared by the icon bar and hidden dock tests: hand-made sheets (the
// headless backend only records names) and the draw calls of one sheet.
#pragma once

#include "platform/headless/control.h"
#include "platform/platform.h"

#include <memory>
#include <string>
#include <vector>

namespace docktest {

inline plat::PictureRef sheet(const std::string& name) {
    auto picture = std::make_shared<plat::Picture>();
    picture->name = name;
    picture->width = picture->height = 498;
    picture->frameWidth = picture->frameHeight = 166;
    picture->frameCount = 9;
    plat::centreHandle(*picture);
    return picture;
}

inline const std::string Icons = "icon sheet";
inline const std::string Captions = "caption sheet";

// Draws of `name` in frame `frame`; upright ones (positive y scale) only when asked.
inline std::vector<plat::headless::DrawCall> drawsOf(const std::string& name, int32_t frame,
                                                     bool uprightOnly = false) {
    std::vector<plat::headless::DrawCall> out;
    for (const auto& call : plat::headless::drawCallsInFrame(frame)) {
        if (call.kind != plat::headless::CallKind::Picture || call.picture != name) continue;
        if (uprightOnly && (call.scaleY < 0 || call.blend != plat::Blend::Alpha)) continue;
        out.push_back(call);
    }
    return out;
}

}  // namespace docktest
