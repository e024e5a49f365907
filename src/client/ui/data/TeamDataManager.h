#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/common/dat/rows/ChengJiuRow.h"
#include "client/ui/data/CashArticle.h"
#include "client/ui/data/IBenchConfirm.h"
#include "client/ui/data/crew/ChengHaoInfo.h"
#include "client/ui/data/crew/HeadRow.h"
#include "client/ui/data/crew/TileEntry.h"
#include "engine/codec/Json.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::chengjiu {
class ChengJiuInfo;
}  // namespace client::net::data::chengjiu
namespace client::net::data::role {
class RoleData;
}  // namespace client::net::data::role
namespace client::net::data::team {
class FormationData;
class RearrangeTeamRes;
class TeamData;
class TeamMember;
class TeamRes;
}  // namespace client::net::data::team

namespace client::ui::data {

// The line-up: keeps the stored "teamRes" in step with the team module's pushes and replies,
// sends the order and the other-player commands, runs the bench activation, and builds what the
// line-up screens show from the stored record.
class TeamDataManager {
public:
    using Json = engine::codec::Json;
    using TeamMember = net::data::team::TeamMember;
    using TeamRes = net::data::team::TeamRes;

    static constexpr const char* TEAM_PAGE = "02";
    static constexpr const char* EMPTY_TEAM_NOTICE = "战船中没有船员";
    static constexpr int BENCH_ITEM = 24000067;

    // The bench item's quick buy: the shop's article and the count the slot needs.
    struct BenchBuy {
        CashArticle article;
        int needed = 0;
    };
    // A bench slot to activate, and the icon pool of the line-up page that asked.
    struct BenchSlot {
        int pos = 0;
        int poolId = -1;
    };
    // Another player's line-up.
    static constexpr kit::OpenKey<net::data::team::TeamData> OTHER_TEAM_WINDOW{"OTHER_TEAM_WINDOW"};
    static constexpr kit::OpenKey<BenchBuy> BENCH_BUY_WINDOW{"BENCH_BUY_WINDOW"};
    // The activation confirm of a slot, whose OK asks for the activation (activate).
    static constexpr kit::OpenKey<BenchSlot, IBenchConfirm> BENCH_CONFIRM_WINDOW{"BENCH_CONFIRM_WINDOW"};

    TeamDataManager();
    ~TeamDataManager();
    TeamDataManager(const TeamDataManager&) = delete;
    TeamDataManager& operator=(const TeamDataManager&) = delete;

    // True while another player's line-up window is open.
    bool isOtherTeamPop = false;
    // The view of the own line-up's member pages: true members, false shells.
    bool curTeamView = true;
    // The crew picker fills the bench slot subTeamPos instead of a line-up position.
    bool isSubTeam = false;
    int subTeamPos = -1;
    // The open bench activation confirm.
    engine::core::InterfaceRef<IBenchConfirm> exitPopUpPnl2_;
    // The 18 title rows with their ids, in their order; empty until first loaded.
    std::vector<std::pair<int, ::client::common::dat::ChengJiuRow>> chengHaoDatInfo;

    // --- bench activation ---
    // The item counts the activation confirm names, by slot.
    static constexpr std::array<int, 8> eatItemNum{1, 1, 2, 3, 4, 4, 5, 8};
    static constexpr const char* CONFIRM_TITLE = "提示";
    // "激活第1位需要消耗守护之泪1个，100%可以激活。是否确认激活？"
    static std::string activationText(int pos);
    // The bench item of the Formation table (24000067 unless it names another).
    static int benchItem();
    // The bench items the slot's activation spends, from the table.
    static int costItem(int pos);
    // Enough bench items for the slot; otherwise the confirm closes and the quick buy opens.
    bool canJiHuo(int pos, int poolId);
    // Opens the activation confirm of the slot, whose OK sends the activation.
    void showSubTeamPop(int pos, int poolId);
    // The confirm's OK: with enough bench items, asks for the slot's activation.
    void activate(const BenchSlot& slot);

    // --- requests ---
    void requestShowTeam(int serverId, int playerId);
    void requestRearrangeTeam(const std::vector<int>& roleIds);
    // Puts a member on a bench slot.
    void requestChangeFormation(int slot, int roleId);

    // --- replies ---
    void updateMemberData(std::shared_ptr<TeamMember> member);
    void onShowTeam(std::shared_ptr<net::data::team::TeamData> team);
    void onRearrangeTeam(std::shared_ptr<net::data::team::RearrangeTeamRes> res);
    void onActivityFormationSucc(int succ);
    void onUpdataSubTeam(std::shared_ptr<net::data::team::FormationData> formation);
    // A member's role record changed: the line-up member of that role takes it.
    void updateMemberByRoleData(const net::data::role::RoleData& role);

    // --- queries on the stored line-up ---
    std::shared_ptr<TeamRes> storedTeam() const;
    bool isInTeam(int roleId) const;
    bool isInSubTeam(int roleId) const;
    std::vector<int> getRoleIdInTeam() const;
    std::string getMemberName(int teamMember) const;
    bool hasPlayer(int apt) const;
    // The open line-up slots of the player's level.
    int teamLimit() const;

    // --- rows ---
    // One entry per member, filled with open slots up to the player's slot count when fill is on.
    std::vector<crew::TileEntry> getTileListData(const std::vector<TeamMember>& members, bool fill = true) const;
    // Another player's head strip: members, titles, and the bench when asked.
    static std::vector<crew::HeadRow> getRoleHeadListData(const net::data::team::TeamData& team, int poolId,
                                                          bool bench = false);

    // --- titles ---
    std::vector<crew::ChengHaoInfo> getChengHaoInfo(const std::vector<net::data::chengjiu::ChengJiuInfo>& held);
    int getZongQiShi(const std::vector<net::data::chengjiu::ChengJiuInfo>& held) const;
    // The row of a title shown, once loaded; null for another id.
    const ::client::common::dat::ChengJiuRow* getOneChengHaoInfoByID(int id) const;
    void loadChengHaoRows();
    // The name, picture, texts, levels and base title of a title's row, into info.
    static void describeTitle(crew::ChengHaoInfo& info, const ::client::common::dat::ChengJiuRow& row);

    // The bonus part of a bond line: "，攻击力提高10%".
    static std::string getCombineString(const std::string& attType, double value);

private:
    void storeTeam(std::shared_ptr<TeamRes> team);
    // Closes every open activation confirm and forgets it.
    void closeConfirms();
};

}  // namespace client::ui::data
