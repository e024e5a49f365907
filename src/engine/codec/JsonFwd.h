#pragma once

// The Json type without nlohmann's full header, for headers that only name it.
#include <nlohmann/json_fwd.hpp>

namespace engine::codec {

using Json = nlohmann::ordered_json;

}  // namespace engine::codec
