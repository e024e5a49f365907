#pragma once

#include <string>
#include <vector>

#include "client/frelk/SceneLabel.h"

namespace client::frelk {

// One scene of a clip. Scenes follow each other: the first covers frames 1 to its
// numFrames, the next the frames after those, and so on.
struct SceneData {
    std::string name;
    int numFrames = 0;
    std::vector<SceneLabel> labels;
};

}  // namespace client::frelk
