#pragma once

#include "client/game/dataCenter/Hook.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::client {

// A stored reference of the protocol client to an interface of the game core that the
// composition connects (a module's listener, the fight's skip setting). Like a hook it enters
// itself in its owner's list, so the start-up check (game::dataCenter::checkHooks) finds every
// one; it counts as set while it reaches a living object:
//
//   Link<listeners::IBattleListener> listener{links_, "BattleProcessor::listener"};
//
// It is used as the InterfaceRef it is; only copying is taken away, since the list holds its
// address.
template <class I>
class Link : public engine::core::InterfaceRef<I> {
public:
    Link(game::dataCenter::HookList& list, const char* name) {
        list.add(
            {name, nullptr, this, [](const void* link) { return static_cast<const Link*>(link)->get() != nullptr; }});
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    Link& operator=(engine::core::InterfaceRef<I> ref) {
        engine::core::InterfaceRef<I>::operator=(ref);
        return *this;
    }
};

}  // namespace client::net::client
