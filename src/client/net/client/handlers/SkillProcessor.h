/*
 * Declares the skill processor, whose request methods and incoming packets share one set of action
 * numbers. Packets reach the listener either by a route or through one of the private handlers,
 * which are registered in onInit and not meant to be called directly.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ISkillListener;
}

namespace client::net::client::handlers {

// The skill module (6): the skill bag, comprehension, skill fragments and their robbery, and the
// engravings.
class SkillProcessor : public AbstractProcessor {
public:
    static constexpr int ACTION_OPEN = 1;
    static constexpr int ACTION_LEVELUP = 2;
    static constexpr int ACTION_CANJUAN_LIST = 3;
    static constexpr int ACTION_CANJUAN_OWNER_QUERY = 4;
    static constexpr int ACTION_CANJUAN_MERGE = 5;
    static constexpr int ACTION_CANJUAN_ROBBERY = 6;
    static constexpr int ACTION_CANJUAN_SINGLE_SKILL_UPDATE = 7;
    static constexpr int ACTION_UPDATE_SKILL_INFO = 8;
    static constexpr int ACTION_LEVELUP_PROB = 9;
    static constexpr int ACTION_CANJUAN_RONDOM = 10;
    // This number and the two UPDATE_ ones below are matched on incoming packets and sent by no
    // request method, despite sitting in the same range as the actions. The range has a gap at 13.
    static constexpr int UPDATA_CANJUAN_NUM = 11;
    static constexpr int ACTION_ROBBERY_BACK = 12;
    static constexpr int ACTION_SELL_TUOBEN = 14;
    static constexpr int ACTION_EQUIP_TUOBEN = 15;
    static constexpr int ACTION_REMOVE_TUOBEN = 16;
    static constexpr int ACTION_EXCHANGE_TUOBEN = 17;
    static constexpr int UPDATE_TUOBEN = 18;
    static constexpr int UPDATE_SUIPIAN = 19;

    SkillProcessor();

    // One link serves the routes and the handlers alike, so replacing the listener redirects all
    // of the module's packets together.
    Link<listeners::ISkillListener> listener{links_, "SkillProcessor::listener"};

    void requestOpenBag();
    // The skill is located by team member, position and uid together. consumes is placed in the
    // payload exactly as the caller built it.
    void requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes);
    void requestCanjuanList();
    void requestCanjuanOwnerQuery(int canjuanId);
    void requestCanjuanMerge(int skillId);
    void requestCanjuanRobbery(int sid, int pid, int cid);
    void requestLevelUpProb(int teamMember, int memberPos, const std::string& uid, const Json& consumes);
    void requestCanjuanOwnerQueryBySkillID(int skillId);
    void requestRobberyBack(int serverid, int playerid);
    // tuids goes out as given under a single key, so one call can carry several ids.
    void requestSellTuoben(const Json& tuids);
    // suid and tuid are both strings and stand side by side, so the compiler will not notice if
    // they are swapped: the skill comes first, then the engraving.
    void requestEquipTuoben(int teamMember, int memberPos, const std::string& suid, const std::string& tuid, int pos);
    void requestRemoveTuoben(int teamMember, int memberPos, const std::string& suid, int pos);
    void requestExchangeTuoben(int id);

protected:
    void onInit() override;

private:
    // The action number is part of the signature that registerAction is given, though the
    // definitions leave it unnamed because each handler is registered for a single action.
    void handleLevelup(int actionId, const Json& data);
    void handleLevelupProb(int actionId, const Json& data);
    void handleUpdataCanjuanNum(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
