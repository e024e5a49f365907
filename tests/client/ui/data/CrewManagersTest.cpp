// The crew and line-up data managers: replies and pushes in, the stored crew bag and line-up out.
#include "CrewFixture.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamMember.h"

namespace {

using namespace crewtest;
using client::net::data::role::RoleData;
using client::net::data::role::SoulData;
using client::net::data::team::TeamMember;
using client::net::data::team::TeamRes;
using Selection = client::ui::data::RoleDataManger::Selection;
using SelectKind = client::ui::data::RoleDataManger::SelectKind;

// Returns a Json array, so bag order counts in a comparison and an empty role list gives an empty
// array.
Json ids(const Json& roles) {
    Json out = Json::array();
    for (const Json& r : roles) out.push_back(r["role_id"]);
    return out;
}

// The position is written four times: on the member and on its equipment, skill and spirit. The
// order test depends on this, since a move has to change all four.
Json member(int position, int roleId, int level = 5) {
    return {{"teamMember", position},
            {"role", role(roleId, level)},
            {"equips", {{{"itemid", 22010001}, {"teamMember", position}}}},
            {"skills", {{{"itemid", 21010001}, {"teamMember", position}}}},
            {"spirits", {{{"itemid", 26000001}, {"teamMember", position}}}}};
}

class CrewManagersTest : public CrewFixture {
protected:
    // Puts role 10000001 at position 0 and role 10000002 at position 1, both at level 5. Calling
    // it again restores this line-up after a case has edited it.
    std::shared_ptr<TeamRes> twoMembers() {
        return storeTeam({{"team", {{"members", {member(0, 10000001), member(1, 10000002)}}}}});
    }
    // The member record last stored for the line-up screens, or null when none was pushed or the
    // test cleared it.
    std::shared_ptr<TeamMember> pushedMember() const { return data().get(ClientDataType::TEAM_MEMBER_DATA); }
};

TEST_F(CrewManagersTest, MemberPushesReplaceOrAppendAndRefusalsEditNothing) {
    struct Case {
        const char* name;
        Json push;
        Json rolesAfter;  // role ids in bag order
        int levelOfFirst;
    };
    // The start bag holds role 1 at level 3 and role 2 at level 4. Only a push for role 1 may
    // change the first level, so the other cases expect 3 and thereby also show that the first
    // entry was left alone.
    const Case cases[] = {
        {"replaces in place", role(10000002, 9), {10000001, 10000002}, 3},
        {"appends a new member", role(10000005, 2), {10000001, 10000002, 10000005}, 3},
        {"a default record names no member", Json::object(), {10000001, 10000002}, 3},
        {"replacing the first keeps the order", role(10000001, 7), {10000001, 10000002}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly stored bag, since the push edits the stored one and a
        // member appended by one case would show up in the next.
        storeBag({{"roles", {role(10000001, 3), role(10000002, 4)}}});
        crew().onUpdateRoleInfo(decoded<RoleData>(c.push));
        const Json after = storedBagJson();
        EXPECT_EQ(ids(after["roles"]), c.rolesAfter);
        EXPECT_EQ(after["roles"][0]["level"], c.levelOfFirst);
    }
    // Without a stored bag nothing is made up.
    data().save(ClientDataType::ROLE_BAG_DATA, {});
    crew().onUpdateRoleInfo(decoded<RoleData>(role(10000001, 3)));
    // A null Json means that the push did not create a bag to hold its member.
    EXPECT_EQ(storedBagJson(), Json());
}

TEST_F(CrewManagersTest, AMemberPushReachesTheSelectedMemberAndTheLineUp) {
    storeBag({{"roles", {role(10000001, 3, 5), role(10000002, 4)}}});
    twoMembers();
    // Not selected: the bag and the line-up change, no "RoleData" push.
    crew().onUpdateRoleInfo(decoded<RoleData>(role(10000002, 8, 1)));
    // This has to be checked before a role is selected, because the later push for the selected
    // role does store this record.
    EXPECT_FALSE(data().getDataByType(ClientDataType::ROLE_SINGLE_DATA.text).isStored());
    ASSERT_NE(pushedMember(), nullptr);
    // The push names only a role. Its position 1 comes from finding role 10000002 in the stored
    // line-up.
    EXPECT_EQ(pushedMember()->teamMember, 1);
    EXPECT_EQ(pushedMember()->role.level, 8);
    EXPECT_EQ(lineUp().storedTeam()->team.members.value()[1].role.level, 8);
    // The skills and equipment of the member stay with it.
    EXPECT_EQ(lineUp().storedTeam()->team.members.value()[1].equips.size(), 1u);

    // Selected: the selection reads the pushed record, and the training page gets it.
    crew().selectRole = Selection{10000001, SelectKind::CrewRow};
    ASSERT_NE(crew().selectedRole(), nullptr);
    EXPECT_EQ(crew().selectedRole()->potential, 5);
    Json pushed = role(10000001, 3, 9);
    // A nested value is added to show that the whole pushed record reaches the selection, not just
    // the top-level numbers.
    pushed["total_attr"] = {{"hp", 999}};
    crew().onUpdateRoleInfo(decoded<RoleData>(pushed));
    ASSERT_NE(crew().selectedRole(), nullptr);
    EXPECT_EQ(crew().selectedRole()->potential, 9);
    EXPECT_EQ(crew().selectedRole()->total_attr.hp, 999);
    const auto single = data().get(ClientDataType::ROLE_SINGLE_DATA);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->role_id, 10000001);
}

TEST_F(CrewManagersTest, SoulPushesRemoveReplaceOrAppend) {
    struct Case {
        const char* name;
        Json push;
        Json soulsAfter;
    };
    const Json before = {{{"id", 11000001}, {"count", 3}}, {{"id", 11000002}, {"count", 5}}};
    // A pushed count is the new total and not a difference: 7 pushed onto 5 held gives 7, not 12.
    // Zero means that the entry goes, and a zero for a soul not in the list must not add an empty
    // entry.
    const Case cases[] = {
        {"count 0 removes a listed soul", {{"id", 11000001}, {"count", 0}}, {{{"id", 11000002}, {"count", 5}}}},
        {"count 0 for an unlisted soul changes nothing", {{"id", 11000009}, {"count", 0}}, before},
        {"a count replaces",
         {{"id", 11000002}, {"count", 7}},
         {{{"id", 11000001}, {"count", 3}}, {{"id", 11000002}, {"count", 7}}}},
        {"a new soul is appended",
         {{"id", 11000004}, {"count", 1}},
         {{{"id", 11000001}, {"count", 3}}, {{"id", 11000002}, {"count", 5}}, {{"id", 11000004}, {"count", 1}}}},
        {"a default record names no soul", Json::object(), before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is stored anew for each case, as the pushes edit its soul list.
        storeBag({{"roles", Json::array()}, {"souls", before}});
        crew().onUpdateSoulInfo(decoded<SoulData>(c.push));
        // Compared without regard to key order.
        EXPECT_EQ(nlohmann::json::parse(storedBagJson()["souls"].dump()), nlohmann::json::parse(c.soulsAfter.dump()));
    }
}

TEST_F(CrewManagersTest, RecruitAndTransferRepliesEditTheBagOnlyWhenTheyNameWhatWasAsked) {
    using client::net::data::role::RoleTransRes;
    using client::net::data::role::SoulRecruitRes;
    // This bag is stored once and the replies below build on each other, so their order matters:
    // the transfer uses up the member that the recruit reply adds.
    storeBag({{"roles", {role(10000001, 3)}}, {"souls", {{{"id", 11000002}, {"count", 20}}}}});
    // A refusal decodes to defaults.
    crew().onSoulRecruitRes(decoded<SoulRecruitRes>(Json::object()));
    // The default reply names soul 0, so neither the bag's one role nor its souls may change.
    EXPECT_EQ(ids(storedBagJson()["roles"]), Json({10000001}));
    // Recruited with no souls left: the entry goes, the member joins.
    crew().onSoulRecruitRes(
        decoded<SoulRecruitRes>({{"soul_id", 11000002}, {"soul_count", 0}, {"role", role(10000002, 1)}}));
    EXPECT_EQ(ids(storedBagJson()["roles"]), Json({10000001, 10000002}));
    // The reply gives the souls left, not the souls spent. At 0 the entry is removed, which leaves
    // an empty array instead of an entry with count 0.
    EXPECT_EQ(storedBagJson()["souls"], Json::array());
    ASSERT_NE(crew().lastRecruit(), nullptr);
    // The recruit is kept for display as an item: its id is the role id, and is_soul is 0 because
    // a member was gained and not souls.
    EXPECT_EQ(crew().lastRecruit()->item_id, 10000002);
    EXPECT_EQ(crew().lastRecruit()->is_soul, 0);

    // A transfer reply for another pair than the one asked edits nothing.
    crew().requestRoleTransExp(10000002, 10000001);  // no command client: nothing is sent or remembered
    // The default reply names source role 0, which is not in the bag, so both members stay.
    crew().onRoleTransExpRes(decoded<RoleTransRes>(Json::object()));
    EXPECT_EQ(ids(storedBagJson()["roles"]), Json({10000001, 10000002}));
    // The source role leaves the bag, and the record in the reply replaces the receiver, whose
    // level goes from 3 to 12.
    crew().onRoleTransExpRes(decoded<RoleTransRes>({{"src_role_id", 10000002}, {"role", role(10000001, 12)}}));
    EXPECT_EQ(ids(storedBagJson()["roles"]), Json({10000001}));
    EXPECT_EQ(storedBagJson()["roles"][0]["level"], 12);
}

TEST_F(CrewManagersTest, CultivationInfoComesFromTheRowAndTheOwnedMember) {
    // The levels are given only for role 10000001. The skill id and the biguan value are not in
    // the bag, so they can come only from the Role table.
    storeBag({{"roles", {{{"role_id", 10000001}, {"skill_level", 4}, {"biguan_level", 2}}, role(10000003, 1)}}});
    const auto owned = crew().getXiuLianInfoByRoleId(10000001);
    EXPECT_EQ(owned.skillId, 21010001);
    EXPECT_EQ(owned.skillLevel, 4);
    // The table value is kept as Json, so it is compared with a Json number.
    EXPECT_EQ(owned.biguan, Json(3));
    EXPECT_EQ(owned.biguan_level, 2);
    // Role 10000002 has a table row but is not in the bag. Its skill level falls back to 1, and
    // its biguan level stays unset instead of becoming 0.
    const auto notOwned = crew().getXiuLianInfoByRoleId(10000002);
    EXPECT_EQ(notOwned.skillLevel, 1);
    EXPECT_FALSE(notOwned.biguan_level);
    // A role without a table row gives an empty record, and below a skill id of 0, so callers have
    // to check for both.
    EXPECT_TRUE(crew().getXiuLianInfoByRoleId(10000099).empty());
    EXPECT_EQ(crew().getTianFuSkillIdByRoleid(10000002), 21010002);
    EXPECT_EQ(crew().getTianFuSkillIdByRoleid(10000099), 0);
}

TEST_F(CrewManagersTest, LineUpMemberPushesStayInsideTheLineUp) {
    struct Case {
        const char* name;
        int position;
        std::vector<int> rolesAfter;
        bool pushed;
    };
    // The line-up has two members, so positions 0 and 1 replace and position 2 appends. Position 5
    // would leave a gap at 2 to 4, so it is ignored like a negative one.
    const Case cases[] = {
        {"below the count replaces", 1, {10000001, 10000005}, true},
        {"at the count appends", 2, {10000001, 10000002, 10000005}, true},
        {"negative is ignored", -1, {10000001, 10000002}, false},
        {"past the end is ignored", 5, {10000001, 10000002}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twoMembers();
        // Clearing the last pushed member keeps a record from an earlier case from passing for a
        // push of this one.
        data().save(ClientDataType::TEAM_MEMBER_DATA, {});
        lineUp().updateMemberData(decoded<TeamMember>(member(c.position, 10000005)));
        EXPECT_EQ(lineUp().getRoleIdInTeam(), c.rolesAfter);
        EXPECT_EQ(pushedMember() != nullptr, c.pushed);
    }
    // A null push is ignored too. The last case changed nothing, so two members are still there.
    lineUp().updateMemberData(nullptr);
    EXPECT_EQ(lineUp().getRoleIdInTeam().size(), 2u);
}

TEST_F(CrewManagersTest, AnOrderReplyMovesEveryCarriedRecordAndDropsMembersLeftOut) {
    storeTeam({{"team", {{"members", {member(0, 10000001), member(1, 10000002), member(2, 10000003)}}}}});
    // Any stored record will do here, as the test only checks that the reply clears this entry.
    data().saveClintData(ClientDataType::SKILL_BAG_DATA.text, decoded<RoleData>(Json::object()));
    // Role 10000003 moves from position 2 to 0 and role 10000001 from 0 to 1. Role 10000002 is not
    // named, so it leaves the line-up.
    lineUp().onRearrangeTeam(decoded<client::net::data::team::RearrangeTeamRes>({{"role_list", {10000003, 10000001}}}));
    const auto team = lineUp().storedTeam();
    EXPECT_EQ(lineUp().getRoleIdInTeam(), (std::vector<int>{10000003, 10000001}));
    // The index in the list and the stored positions must agree after a move. If only the list
    // were reordered, the equipment of role 10000003 would still say 2 while its owner stands at
    // 0.
    for (int i = 0; i < 2; ++i) {
        const TeamMember& moved = team->team.members.value()[i];
        EXPECT_EQ(moved.teamMember, i);
        EXPECT_EQ(moved.equips.value()[0].teamMember, i);
        EXPECT_EQ(moved.skills.value()[0].teamMember, i);
        EXPECT_EQ(moved.spirits.value()[0].teamMember, i);
    }
    // The skill screen asks for its bag again.
    EXPECT_EQ(data().getDataByType<RoleData>(ClientDataType::SKILL_BAG_DATA.text), nullptr);
    // An order naming nobody (a refusal) keeps the line-up.
    lineUp().onRearrangeTeam(decoded<client::net::data::team::RearrangeTeamRes>(Json::object()));
    // An empty order must not be read as "drop everyone", or a refused request would clear the
    // line-up.
    EXPECT_EQ(lineUp().getRoleIdInTeam().size(), 2u);
}

TEST_F(CrewManagersTest, BenchPushesReplaceTheFormationAndQueriesReadIt) {
    twoMembers();
    // Only 10000004 in this list is a role id, so it is the one bench member that the queries can
    // find.
    lineUp().onUpdataSubTeam(
        decoded<client::net::data::team::FormationData>({{"open", 1}, {"formStates", {1, 10000004, 0}}}));
    EXPECT_TRUE(lineUp().storedTeam()->formation.isOpen());
    EXPECT_TRUE(lineUp().isInSubTeam(10000004));
    // The two queries are separate: a line-up member does not count as a bench member.
    EXPECT_FALSE(lineUp().isInSubTeam(10000001));
    EXPECT_TRUE(lineUp().isInTeam(10000001));
    // Positions count from 0, so 1 is the second member. The stored record carries no name, so it
    // is looked up in the Role table, and a position without a member gives an empty string.
    EXPECT_EQ(lineUp().getMemberName(1), "老杰克");
    EXPECT_EQ(lineUp().getMemberName(4), "");
    EXPECT_TRUE(lineUp().hasPlayer(2));
    EXPECT_FALSE(lineUp().hasPlayer(4));
}

TEST_F(CrewManagersTest, TileRowsFillUpToTheSlotsOfTheLevel) {
    const auto team = twoMembers();
    // The limit is set straight on the player record, and 4 is more than the two members, so two
    // filler rows are needed.
    setSlots(4);
    const auto rows = lineUp().getTileListData(team->team.members.value());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].role_id, 10000002);
    // The row takes its exp from the member's role: level 5 gives 50.
    EXPECT_EQ(rows[1].exp, 50);
    EXPECT_TRUE(rows[1].isMember());
    EXPECT_FALSE(rows[2].isMember());
    // With the flag false no filler rows are added, whatever the slot limit is.
    EXPECT_EQ(lineUp().getTileListData(team->team.members.value(), false).size(), 2u);
}

TEST_F(CrewManagersTest, TitlesListEveryRowAndMomentumAddsTheBaseCombination) {
    Json titles = Json::object();
    // Seven base titles, 101 to 107, and eleven combinations, 1001 to 1011, make the 18 rows
    // expected below. That puts the first combination at index 7.
    for (int id : {101, 102, 103, 104, 105, 106, 107, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011})
        titles[std::to_string(id)] = {{"name", "称号" + std::to_string(id)}, {"addRate", 1}, {"baseId", 0}};
    titles["101"]["addRate"] = 100;
    // baseId links this combination to title 101, so its share of momentum is taken from what that
    // title gives.
    titles["1001"] = {{"name", "海王"}, {"addRate", 0.05}, {"baseId", 101}, {"icon", {{"texture", "ch_1001"}}}};
    write("ChengJiu", titles);
    // The table is written after SetUp has prepared DatTool, so the reset and the resolver are
    // repeated before a manager reads it.
    client::common::dat::DatTool::reset();
    client::common::dat::DatTool::setFileResolver(
        [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    using client::net::data::chengjiu::ChengJiuInfo;
    // Only these two titles are held; the other 16 still get a row, with owen false.
    std::vector<ChengJiuInfo> held(2);
    held[0].fromObject({{"id", 101}, {"level", 2}, {"available", true}});
    held[1].fromObject({{"id", 1001}, {"level", 3}, {"available", true}});
    const auto list = lineUp().getChengHaoInfo(held);
    ASSERT_EQ(list.size(), 18u);
    EXPECT_EQ(list[0].id, 101);
    EXPECT_EQ(list[6].id, 107);
    EXPECT_EQ(list[7].id, 1001);
    EXPECT_EQ(list[17].id, 1011);
    // The rate is multiplied by the level: 100 x 2 shows as 200, and 0.05 x 3 as 15%. A whole rate
    // is shown as a number and a fraction as a percentage. A title not held shows its plain rate
    // of 1.
    EXPECT_EQ(list[0].addRate, "200");
    EXPECT_EQ(list[7].addRate, "15%");
    EXPECT_EQ(list[7].iconName, "ch_1001");
    EXPECT_TRUE(list[7].owen);
    EXPECT_FALSE(list[1].owen);
    EXPECT_EQ(list[1].addRate, "1");
    // 200 + 0 (0.15 cut away) + 0.05 x 3 x (100 x 2).
    EXPECT_EQ(lineUp().getZongQiShi(held), 230);
    // Holding no titles gives 0, although the table still has all its rows.
    EXPECT_EQ(lineUp().getZongQiShi({}), 0);
}

TEST_F(CrewManagersTest, BondTextsNameTheAttribute) {
    using client::ui::data::TeamDataManager;
    // Each text starts with a full-width comma, so it can follow other text directly. A whole
    // number is printed without decimals, while 7.5 and 0.5 keep theirs.
    EXPECT_EQ(TeamDataManager::getCombineString("ATK", 10), "，攻击力提高10%");
    EXPECT_EQ(TeamDataManager::getCombineString("HP", 7.5), "，生命提高7.5%");
    EXPECT_EQ(TeamDataManager::getCombineString("MP", 3), "，气力提高3%");
    EXPECT_EQ(TeamDataManager::getCombineString("DEF", 0.5), "，防御提高0.5%");
}

}  // namespace
