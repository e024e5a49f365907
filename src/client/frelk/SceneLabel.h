#pragma once

#include <string>

namespace client::frelk {

// A named frame of a scene, counted from 1 within that scene.
struct SceneLabel {
    std::string name;
    int frame = 0;
};

}  // namespace client::frelk
