#pragma once

#include "client/net/client/listeners/ICaiQuanListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the stakes game: both replies go to the stakes game's manager through the data centre's hooks. Holds no
// state.
class ModCaiQuan : public engine::core::Trackable, public net::client::listeners::ICaiQuanListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> data) override;
    void onDoResult(std::shared_ptr<net::data::huodong::CaiQuanDoResult> data) override;
};

}  // namespace client::game::mod
