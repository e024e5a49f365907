#pragma once

namespace client::idea::fb::protocol {

// The argument of the dungeon listener's random-event callback; it carries nothing and no
// packet delivers it.
class GainEventRes {};

}  // namespace client::idea::fb::protocol
