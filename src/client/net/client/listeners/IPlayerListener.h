#pragma once

#include <memory>

#include "engine/codec/JsonFwd.h"

namespace client::net::data::account {
class ErrorCode;
}  // namespace client::net::data::account
namespace client::net::data::player {
class ChargeResult;
class DailyLoginRes;
class FirstChargeRes;
class FirstChargeYuanbaoRes;
class FuseRes;
class HistoryItem;
class HistoryRes;
class LoginGainRes;
class PlayerData;
class RoleBiguanRes;
class TiliRecoverRes;
}  // namespace client::net::data::player
namespace client::net::data::team {
class TeamRes;
}  // namespace client::net::data::team

namespace client::net::client::listeners {

// The replies of module 3. Records are fresh per packet; a listener may keep them.
class IPlayerListener {
public:
    using Json = engine::codec::Json;

    virtual ~IPlayerListener() = default;
    // The player's summary; the processor has already stored it as the app-wide player record (action 1).
    virtual void onLoadPlayerRes(std::shared_ptr<data::player::PlayerData> data) = 0;
    // Name, level, line-up capacity, line-up, titles and sub-team (action 2).
    virtual void onLoadTeamRes(std::shared_ptr<data::team::TeamRes> data) = 0;
    // Changed player stats keyed by `PlayerStat` id (action 4).
    virtual void onUpdateStat(const Json& data) = 0;
    // Rename outcome (action 5).
    virtual void onPlayerRename(std::shared_ptr<data::account::ErrorCode> data) = 0;
    // The user data kept on the server for the client (action 6).
    virtual void onUserData(const Json& data) = 0;
    // Obtained-history lists (action 8).
    virtual void onHistoryData(std::shared_ptr<data::player::HistoryRes> data) = 0;
    // One new history entry (action 9).
    virtual void onHistoryItemUpdate(std::shared_ptr<data::player::HistoryItem> data) = 0;
    // Entering the game is done (action 3).
    virtual void onEnterGame() = 0;
    // Outcome of a recharge order (action 10).
    virtual void onUserChargeResult(std::shared_ptr<data::player::ChargeResult> data) = 0;
    // First-recharge offer state (action 11).
    virtual void onFirstChargeResult(std::shared_ptr<data::player::FirstChargeRes> data) = 0;
    // First-recharge gold claimed (action 12).
    virtual void onFirstChargeYuanbao(std::shared_ptr<data::player::FirstChargeYuanbaoRes> data) = 0;
    // Stamina and energy recovery times (action 14).
    virtual void onTiliRecoverRes(std::shared_ptr<data::player::TiliRecoverRes> data) = 0;
    // Daily sign-in state (action 15).
    virtual void onDailyLoginRes(std::shared_ptr<data::player::DailyLoginRes> data) = 0;
    // One sign-in day's claim state (action 16).
    virtual void onLoginGainRes(std::shared_ptr<data::player::LoginGainRes> data) = 0;
    // Crew fusion outcome (action 18).
    virtual void onFuseRes(std::shared_ptr<data::player::FuseRes> data) = 0;
    // Closed-door cultivation state (action 20).
    virtual void onOpenBiguanRes(std::shared_ptr<data::player::RoleBiguanRes> data) = 0;
    // Cultivation ended (action 22).
    virtual void onRoleChuguanRes(std::shared_ptr<data::player::RoleBiguanRes> data) = 0;
};

}  // namespace client::net::client::listeners
