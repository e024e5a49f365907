#pragma once

#include "engine/codec/Json.h"

#include <string>

namespace engine::sdk {

// One call a stand-in received: the operation's name and its arguments.
struct RecordedCall {
    std::string name;
    codec::Json args;
};

}  // namespace engine::sdk
