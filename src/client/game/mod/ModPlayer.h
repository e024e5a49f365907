#pragma once

#include "client/net/client/listeners/IPlayerListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the player module: the player record and its stat pushes, the line-up, the
// server-kept user data, entering the game, and the replies that belong to feature managers.
// Holds no state.
class ModPlayer : public engine::core::Trackable, public net::client::listeners::IPlayerListener {
public:
    void onLoadPlayerRes(std::shared_ptr<net::data::player::PlayerData> data) override;
    void onLoadTeamRes(std::shared_ptr<net::data::team::TeamRes> data) override;
    void onUpdateStat(const Json& data) override;
    void onPlayerRename(std::shared_ptr<net::data::account::ErrorCode> data) override;
    void onUserData(const Json& data) override;
    void onHistoryData(std::shared_ptr<net::data::player::HistoryRes> data) override;
    void onHistoryItemUpdate(std::shared_ptr<net::data::player::HistoryItem> data) override;
    void onEnterGame() override;
    void onUserChargeResult(std::shared_ptr<net::data::player::ChargeResult> data) override;
    void onFirstChargeResult(std::shared_ptr<net::data::player::FirstChargeRes> data) override;
    void onFirstChargeYuanbao(std::shared_ptr<net::data::player::FirstChargeYuanbaoRes> data) override;
    void onTiliRecoverRes(std::shared_ptr<net::data::player::TiliRecoverRes> data) override;
    void onDailyLoginRes(std::shared_ptr<net::data::player::DailyLoginRes> data) override;
    void onLoginGainRes(std::shared_ptr<net::data::player::LoginGainRes> data) override;
    void onFuseRes(std::shared_ptr<net::data::player::FuseRes> data) override;
    void onOpenBiguanRes(std::shared_ptr<net::data::player::RoleBiguanRes> data) override;
    void onRoleChuguanRes(std::shared_ptr<net::data::player::RoleBiguanRes> data) override;
};

}  // namespace client::game::mod
