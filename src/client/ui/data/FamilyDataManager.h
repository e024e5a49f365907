#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client::net::data::banghui {
class BangEvent;
class BangMemberSimpleInfo;
class BanghuiMember;
class BanghuiMemberList;
class BanghuiOpenInfo;
class ChangeRankRes;
}  // namespace client::net::data::banghui

namespace client::ui::data {

// What the guild screens share: the player's own post, the notice he sent last and the two
// counts of the spoils hand-out; the post titles, the event texts, the rows of the guild lists
// and the guild level table; and every request of the guild module, which the guild screens ask
// for here (they send nothing themselves). The replies reach the screens through ModBanghui's
// keys; the hub and the member page hand the manager the records that change its state.
class FamilyDataManager {
public:
    using BangEvent = net::data::banghui::BangEvent;
    using BangMemberSimpleInfo = net::data::banghui::BangMemberSimpleInfo;
    using BanghuiMember = net::data::banghui::BanghuiMember;
    using BanghuiMemberList = net::data::banghui::BanghuiMemberList;

    static constexpr int MEMBER_POST_JIANXI = 0;
    static constexpr int MEMBER_POST_ZUZHANG = 1;
    static constexpr int MEMBER_POST_FUZUZHANG = 2;
    static constexpr int MEMBER_POST_JINGYING = 3;
    static constexpr int MEMBER_POST_PUTONG = 4;

    // The most bytes a guild name takes in GB2312.
    static constexpr int NAME_BYTES = 10;
    static constexpr const char* EVENT_AGE_MARK = "&&";

    // The guild pages.
    static constexpr const char* FAMILY_PAGE = "0506";
    static constexpr const char* JOIN_PAGE = "0507";
    static constexpr const char* MEMBER_PAGE = "0510";
    static constexpr const char* CHAT_PAGE = "0110";

    // One event row: the event text, EVENT_AGE_MARK and the age text; `zhanji` 1 for a row
    // inside a pop-up window.
    struct EventRow {
        std::string text;
        int zhanji = 0;
    };
    // One member of another guild (the detail window).
    struct InfoRow {
        int index = 0;
        std::string membername;
        std::string zhiwu;
        int level = 0;
        int rank = 0;  // the arena rank
    };
    // One applicant.
    struct ShenQingRow {
        std::string sname;
        int level = 0;
        int rank = 0;  // the arena rank
        int server_id = 0;
        int player_id = 0;
    };
    // One member of the player's guild for the spoils picker, with the icon pool its face loads into.
    struct MemberRow {
        int server_id = 0;
        int player_id = 0;
        std::string name;
        int rank = 0;  // the post
        int level = 0;
        int arena_rank = 0;
        int total_contrib = 0;
        int last_login = 0;
        int poolid = 0;
    };
    // One guild level of the table: its experience goal and member limit (0 when the table lacks it).
    struct FamilyCurLevelInfo {
        int exp = 0;
        int maxMemmber = 0;
    };
    // The founding's requirements from the table (0 when absent).
    struct CreateRequirements {
        int cost = 0;
        int vip = 0;
        std::string costText;
        std::string vipText;
    };

    FamilyDataManager() = default;
    FamilyDataManager(const FamilyDataManager&) = delete;
    FamilyDataManager& operator=(const FamilyDataManager&) = delete;

    // --- shared values ---
    // The player's own post (1 leader, 2 vice-leader); 0 until the hub has opened.
    int myRank = 0;
    // The notice the player sent last, before the server has answered.
    std::optional<std::string> curNotice;
    // The war chests the guild has to hand out, and how many go to one member.
    int baoxiangNum = 0;
    int fenpeiNum = 0;

    // --- texts, rows and tables ---
    static std::string getFamilyMemberPost(int post);
    // The event's text, EVENT_AGE_MARK and its age text, joined.
    static std::string getFamilyEventStr(const BangEvent& event);
    static std::vector<EventRow> getEventsInfoList(const std::vector<BangEvent>& events, int zhanji = 0);
    static std::vector<InfoRow> getFamilyInfoList(const std::vector<BangMemberSimpleInfo>& members);
    // By level, lowest first; with the key "rank" by arena rank instead, lowest first.
    static std::vector<ShenQingRow> getFamilyShenQingList(const std::vector<BanghuiMember>& applicants,
                                                          const std::string& sortKey = "level");
    // Latest login first, then the higher level, then the lower post number; empty for no list.
    static std::vector<MemberRow> getMemberInfo(const BanghuiMemberList* list, int poolId);
    static FamilyCurLevelInfo getCurLevelFamilyInfoByCurFamilyLevel(int level);
    static CreateRequirements createRequirements();
    // The bytes a guild name takes in GB2312, a character the set lacks counting two.
    static int nameBytes(const std::string& name);

    // --- the records that change the shared state ---
    // The hub's guild: the player's post, and the data centre's guild id (0 for none).
    void onFamilyOpen(const net::data::banghui::BanghuiOpenInfo& info);
    // A post change; true when it names the player himself, whose post it then keeps.
    bool onChangeRank(const net::data::banghui::ChangeRankRes& change);
    // Logout: nothing of this player's guild is left for the next.
    void clearLogin();

    // --- requests of the guild module ---
    void requestOpenBanghui();
    void requestCreateBanghui(const std::string& name);
    void requestBanghuiList();
    void requestSearchBanghui(const std::string& name);
    void requestBanghuiApply(int banghuiId);
    void requestCancelApply(int banghuiId);
    void requestBanghuiDetail(int banghuiId);
    void requestBanghuiMembers();
    void requestChangeRank(int serverId, int playerId, int rank);
    void requestExpelMember(int serverId, int playerId);
    void requestDisbandBanghui();
    void requestLeaveBanghui();
    // Keeps the text as curNotice and sends it.
    void requestChangeNotice(const std::string& notice);
    void requestBanghuiChat(const std::string& message);
    // Applications, construction, rock-paper-scissors and the war ask through these too.
    void requestApplyList();
    void requestAcceptApply(int serverId, int playerId);
    void requestRejectApply(int serverId, int playerId);
    void requestRejectAll();
    void requestContributeStats();
    void requestContribute(int type);
    void requestOpenCaiquan();
    void requestStartCaiquan();
    void requestChuquan(int hand);
    void requestCaiquanAttack(int hand);
    void requestCaiquanAttackAgain(int hand);
    void requestBanghuiEvents(int eventType);
    void requestOpenWar();
    // `onGaveUp` runs when the post is given up after its last try.
    void requestJoinWar(std::function<void()> onGaveUp = {});
    void requestUseLing(int atk, int def, int hp, int mp);
    void requestGainWarPrize();
    void requestWatchWarReplay();
    void requestViewWarRank(int history);
    void requestWarJoinerList();
    void requestRearrangeMembers(const std::vector<std::string>& guids);
    void requestBangPrizeList();
    void requestPrizeDistributeList();
    void requestDistributeWarPrize(int serverId, int playerId, int num);
};

}  // namespace client::ui::data
