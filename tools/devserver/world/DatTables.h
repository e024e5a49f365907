#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The client's static tables as the world reads them (assets/dat/<name>.json), so the world's
// rules and the client's shown costs come from the same rows. Read once per run; a missing or
// broken table is an empty object.
const Json& datTable(const std::string& name);

}  // namespace devserver::world
