#pragma once

namespace client::idea::fb::protocol {

// The argument of the dungeon listener's bought-times callback; no packet delivers it.
class FBTimesRes {};

}  // namespace client::idea::fb::protocol
