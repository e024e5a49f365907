/*
 * Declares the guild's point of contact with the server: callers use the request methods, and a
 * linked listener gets the replies that have a route. The action numbers are shared by both
 * directions, and the routes exist only once onInit has run. Joining the war is the one request
 * that also takes a callback, since a post that is given up brings no reply to react to. A new
 * action therefore needs a constant, a request method if the client sends it, and a route if the
 * listener should hear of it.
 */
#pragma once

#include <functional>

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
// The forward declaration is enough for the link's type argument and keeps the listener's header
// out of code that only sends requests. Code that names the listener's methods needs the full
// header.
class IBanghuiListener;
}

namespace client::net::client::handlers {

// The guild module (34): the guild hub, founding, lists and search, applications, members and
// posts, the notice, construction, rock-paper-scissors, events, the guild war and its spoils.
class BanghuiProcessor : public AbstractProcessor {
public:
    // The numbers run from 1 to 42 without a gap, so 43 is the next free one. Static constexpr
    // members are implicitly inline from C++17 on, which the nested namespace syntax already
    // requires, so they need no definition in a source file.
    static constexpr int ACT_OPEN_BANGHUI = 1;
    static constexpr int ACT_CREATE_BANGHUI = 2;
    static constexpr int ACT_BANGHUI_LIST = 3;
    static constexpr int ACT_MEMBER_LIST = 4;
    static constexpr int ACT_BANGHUI_APPLY = 5;
    static constexpr int ACT_ACCEPT_APPLY = 6;
    static constexpr int ACT_REJECT_APPLY = 7;
    static constexpr int ACT_EXPEL_MEMBER = 8;
    static constexpr int ACT_DISBAND_BANGHUI = 9;
    static constexpr int ACT_LEAVE = 10;
    static constexpr int ACT_CHANGE_NOTICE = 11;
    static constexpr int ACT_CONTRIBUTE = 12;
    static constexpr int ACT_CHANGE_RANK = 13;
    static constexpr int ACT_BANGHUI_CHAT = 14;
    static constexpr int ACT_SEARCH_BANGHUI = 15;
    static constexpr int ACT_BANGHUI_DETAIL = 16;
    static constexpr int ACT_CONTRIB_STATUS = 17;
    static constexpr int ACT_OPEN_CAIQUAN = 18;
    static constexpr int ACT_START_CAIQUAN = 19;
    static constexpr int ACT_CHU_QUAN = 20;
    static constexpr int ACT_CAIQUAN_ATTACK = 21;
    static constexpr int ACT_CAIQUAN_PRIZE = 22;
    static constexpr int ACT_CAIQUAN_ATTACK_AGAIN = 23;
    static constexpr int ACT_REJECT_AIL = 24;
    static constexpr int ACT_APPLY_LIST = 25;
    static constexpr int ACT_BANG_ID = 26;
    static constexpr int ACT_QUERY_EVENTS = 27;
    static constexpr int ACT_CANCEL_APPLY = 28;
    static constexpr int ACT_OPEN_WAR = 29;
    static constexpr int ACT_JOIN_WAR = 30;
    static constexpr int ACT_GAIN_WAR_PRIZE = 31;
    static constexpr int ACT_WATCH_WAR_REPLAY = 32;
    static constexpr int ACT_WAR_RANK = 33;
    static constexpr int ACT_USEE_LING = 34;
    static constexpr int ACT_DISTRIBUTE_PRIZE = 35;
    static constexpr int ACT_WAR_PRIZE_STATUS = 36;
    static constexpr int ACT_WAR_JOIN_STATUS = 37;
    static constexpr int ACT_WAR_LING_STATUS = 38;
    static constexpr int ACT_WAR_JOINER_LIST = 39;
    static constexpr int ACT_REARRANGE_MEMBERS = 40;
    static constexpr int ACT_PRIZE_LIST = 41;
    static constexpr int ACT_DISTRIBUTE_LIST = 42;

    BanghuiProcessor();

    // The label names the class and the member, so it has to be changed along with either of them.
    Link<listeners::IBanghuiListener> listener{links_, "BanghuiProcessor::listener"};

    void requestOpenBanghui();
    void requestCreateBanghui(const std::string& bangName);
    void requestBanghuiList();
    void requestBanghuiMembers();
    void requestBanghuiApply(int banghuiId);
    // The server id comes first, here and in the other calls that name a player. Both are plain
    // ints, so the compiler accepts swapped arguments without complaint.
    void requestAcceptApply(int server_id, int player_id);
    void requestRejectApply(int server_id, int player_id);
    void requestExpelMember(int server_id, int player_id);
    void requestDisbandBanghui();
    void requestLeaveBanghui();
    void requestChangeNotice(const std::string& notice);
    void requestContribute(int type);
    void requestChangeRank(int server_id, int player_id, int rank);
    void requestBanghuiChat(const std::string& message);
    void requestSearchBanghui(const std::string& bangName);
    void requestBanghuiDetail(int bangId);
    void requestContributeStats();
    void requestOpenCaiquan();
    void requestStartCaiquan();
    void requestChuquan(int chuquan);
    void requestCaiquanAttack(int chuquan);
    void requestCaiquanAttackAgain(int chuquan);
    void requestRejectAll();
    void requestApplyList();
    void requestBanghuiEvents(int eventType);
    void requestCancelApply(int banghuiId);
    void requestOpenWar();
    // `onGaveUp` runs when the post is given up after its last try.
    void requestJoinWar(std::function<void()> onGaveUp = {});
    void requestGainWarPrize();
    void requestWatchWarReplay();
    void requestViewWarRank(int history);
    void requestUseLing(int atk, int def, int hp, int mp);
    void requestDistributeWarPrize(int serverId, int playerId, int num);
    void requestWarJoinerList();
    // Takes Json instead of a typed list, so a wrong shape does not show up at compile time.
    void requestRearrangeMembers(const Json& guid_list);
    void requestBangPrizeList();
    void requestPrizeDistributeList();

protected:
    // Protected, so outside code cannot call it on a BanghuiProcessor; setup has to go through the
    // base class.
    void onInit() override;
};

}  // namespace client::net::client::handlers
