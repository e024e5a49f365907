#pragma once

#include <memory>

#include "engine/codec/Json.h"

namespace client::net::data::arena {
class Attributes;
}  // namespace client::net::data::arena

namespace client::ui::data {

// The open encouragement window, as the arena data reaches it: a newer status replaces the
// shown one, and the player's money follows the stat pushes.
class IJiLiPop {
public:
    virtual ~IJiLiPop() = default;
    virtual void updateView(std::shared_ptr<net::data::arena::Attributes> record) = 0;
    // A stat push's changes (stat id as decimal text -> value); null for none.
    virtual void updatePlayerData(const engine::codec::Json* changes) = 0;
};

}  // namespace client::ui::data
