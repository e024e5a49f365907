#pragma once

#include "client/net/client/listeners/IZhaoCaiListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the fortune slot: its state (stamped with its arrival when decoded), a spin and a pushed message line,
// each under its key, without traces. Holds no state.
class ModZhaoCai : public engine::core::Trackable, public net::client::listeners::IZhaoCaiListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::ZhaoCaiRes> data) override;
    void onZhaoCaiResult(std::shared_ptr<net::data::huodong::ZhaoCaiResult> data) override;
    void onZhaoCaiMessege(std::shared_ptr<net::data::huodong::ZhaoCaiMessege> data) override;
};

}  // namespace client::game::mod
