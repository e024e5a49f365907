#pragma once

#include <memory>
#include <string>

#include "client/frelk/ConvertedClip.h"

namespace client::frelk {

// The outcome of an import: the root clip, or the reason there is none.
struct ClipImport {
    std::unique_ptr<ConvertedClip> clip;
    std::string error;

    bool ok() const { return clip != nullptr; }
};

}  // namespace client::frelk
