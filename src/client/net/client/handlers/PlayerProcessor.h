#pragma once

#include <functional>
#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"
#include "engine/core/Subscriptions.h"

namespace client::net::client::listeners {
class IPlayerListener;
}

namespace client::net::client::handlers {

// The player module (3): entering the game, the player and line-up records, stat pushes, renaming,
// the client data kept on the server, the handbook, charges and first-charge offers, stamina
// recovery, daily login gifts, fusion and closed-door cultivation.
class PlayerProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_LOAD_PLAYER = 1;
    static constexpr int ACT_LOAD_TEAM = 2;
    static constexpr int ACT_ENTER_GAME = 3;
    static constexpr int ACT_UPDATE_STAT = 4;
    static constexpr int ACT_PLAYER_RENAME = 5;
    static constexpr int ACT_USER_DATA_QUERY = 6;
    static constexpr int ACT_USER_DATA_SAVE = 7;
    static constexpr int ACT_USER_HISTORY_QUERY = 8;
    static constexpr int ACT_USER_HISTORY_UPDATE = 9;
    static constexpr int ACT_USER_CHARGE_RESULT = 10;
    static constexpr int ACT_FIRST_CHARGE_QUERY = 11;
    static constexpr int ACT_FIRST_CHARGE_YUANBAO = 12;
    static constexpr int ACT_FIRST_CHARGE_LIBAO = 13;
    static constexpr int ACT_TILI_RECOVER_QUERY = 14;
    static constexpr int ACT_DAILY_LOGIN = 15;
    static constexpr int ACT_GAIN_LOGIN = 16;
    static constexpr int ACT_FUSE = 18;
    static constexpr int ACT_OPEN_BIGUAN = 20;
    static constexpr int ACT_START_BIGUAN = 21;
    static constexpr int ACT_CHUGUAN = 22;

    PlayerProcessor();

    Link<listeners::IPlayerListener> listener{links_, "PlayerProcessor::listener"};
    static constexpr int CONST_ENTER_OK = 1001;
    static constexpr int CONST_ENTER_ERROR = 1002;
    static constexpr int CONST_RENAME_OK = 2001;
    static constexpr int CONST_RENAME_ERROR = 2002;

    void requestLoadPlayer(int sid, int pid);
    void requestLoadTeam(int sid, int pid);
    void requestEnterGame();
    void requestPlayerRename(const std::string& name);
    void requestUserDataQuery();
    // Saves the client data kept on the server: the map itself is the payload.
    void requestUserDataSave(const Json& map);
    void requestQueryHistory(int action);
    void requestUserChargeResult();
    void requestFirstChargeYuanbao();
    void requestFirstChargeLibao();
    void requestTiliRecoverQuery();
    void requestGainLoginGift(int day);
    // consumedTuoBens goes only while the session's openSkillXL switch is on; null sends [].
    void requestFuse(int targetId, const std::string& chuanchengId, const Json& consumedSkills,
                     const Json& consumedEquips, const Json& consumedTuoBens = Json());
    void requestOpenBiguan();
    // The start of a retreat: its reply holds no packet of this action. `onAnswered` runs once
    // the reply has been read (a refusal's hint included) or the post has been given up.
    void requestRoleBiguan(int roleId, std::function<void()> onAnswered = {});
    void requestRoleChuguan();

protected:
    void onInit() override;

private:
    void handleLoadPlayer(int actionId, const Json& data);
    void handleLoadTeam(int actionId, const Json& data);

    // The starts of a retreat in flight, with their answered callbacks. Last, so no reply can
    // reach a half-destroyed processor.
    engine::core::Subscriptions starts_;
};

}  // namespace client::net::client::handlers
