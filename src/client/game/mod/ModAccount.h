#pragma once

#include "client/net/client/listeners/IAccountListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the account module: the command login's outcome (token, switches, the home page
// or the new-player flow), random names and player creation. Holds no state.
class ModAccount : public engine::core::Trackable, public net::client::listeners::IAccountListener {
public:
    static constexpr const char* HOME_PAGE = "01";

    void onVersion(int v) override;
    void onLoginResult(std::shared_ptr<net::data::account::LoginRes> result) override;
    void onRandomName(net::data::String name) override;
    void onCreatePlayerResult(std::shared_ptr<net::data::account::ErrorCode> result) override;
    void onCreateAccountResult(std::shared_ptr<net::data::account::ErrorCode> result) override;
    void onChangePassResult(std::shared_ptr<net::data::account::ErrorCode> result) override;
};

}  // namespace client::game::mod
