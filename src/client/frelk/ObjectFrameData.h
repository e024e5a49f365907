#pragma once

#include <string>

#include "engine/display/Matrix.h"

namespace engine::display {
class DisplayObject;
}

namespace client::frelk {

class ConvertedClip;

// One child of one frame: which object is shown, with which transform and opacity. The
// object belongs to the clip that plays the frame; `slot` is its place in that clip's object
// table, and `clip` is set when the object is a nested animation.
struct ObjectFrameData {
    std::string name;
    engine::display::Matrix transformationMatrix;
    float alpha = 1;
    engine::display::DisplayObject* childObject = nullptr;
    ConvertedClip* clip = nullptr;
    int slot = -1;
};

}  // namespace client::frelk
