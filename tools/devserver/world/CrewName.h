#pragma once

#include <cstddef>
#include <string>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The longest crew name, in characters; the client's name boxes take as many.
constexpr std::size_t CREW_NAME_CHARS = 7;

// The rule of a crew's name, for a new crew and a renamed one: 1 to CREW_NAME_CHARS
// characters of clean text (no control or invisible formatting character, not blanks only)
// that no other player of the server holds. The refusal's text, or null for a name the
// player may take (his own included).
const char* crewNameRefusal(GameWorld& world, const Player& player, const std::string& name);

}  // namespace devserver::world
