// The crew list builders: the head strips, the roster, the pickers, the soul list and the wish
// picker, built from a crew bag and a line-up over the crew tables.
#include "client/ui/data/crew/CrewListBuilders.h"

#include "CrewFixture.h"

namespace {

using namespace crewtest;
namespace crew = client::ui::data::crew;
using client::net::data::role::RoleBagData;
using client::net::data::team::TeamRes;

// Takes any list whose rows have a role_id, and keeps the row order so that a test can check
// sorting.
std::vector<int> ids(const auto& rows) {
    std::vector<int> out;
    for (const auto& row : rows) out.push_back(row.role_id);
    return out;
}

// The space goes in only once there is text, so the result has no leading or trailing blank to
// upset the comparison.
std::string types(const std::vector<crew::HeadRow>& rows) {
    std::string out;
    for (const auto& row : rows) out += (out.empty() ? "" : " ") + row.type;
    return out;
}

class CrewListBuildersTest : public CrewFixture {
protected:
    // In a name such as crew::CrewTables the lookup before the colons skips functions, so it finds
    // the namespace, while crew() is the fixture's manager accessor.
    crew::CrewTables tables() { return crew().tables(); }
    // Members 1 (level 30), 2 (level 40), 3 (level 40), 4 (level 1), 5 (level 45).
    std::shared_ptr<RoleBagData> bag() {
        // The aptitudes are 1, 2, 3, 4 and 2 in this order. Members 2 and 3 share level 40, so
        // only their aptitude can order them. Members 2 and 5 share aptitude 2, so only their
        // level can.
        return decoded<RoleBagData>(
            {{"roles",
              {role(10000001, 30), role(10000002, 40), role(10000003, 40), role(10000004, 1), role(10000005, 45)}}});
    }
};

TEST_F(CrewListBuildersTest, HeadStripsPutTitlesBenchAndLockAfterTheSlots) {
    struct Case {
        const char* name;
        int members, teamLimit;
        bool bench;
        const char* strip;
        const char* expected;
    };
    // The lock row appears while the limit is below 8, the title row only on the "team" strip, and
    // the bench row only when the bench is open. In the first case, 3 members and a limit of 5
    // give three full and two open rows, then all three extras.
    const Case cases[] = {
        {"five slots, three members, bench open", 3, 5, true, "team", "full full full open open chenghao subTeam lock"},
        {"all eight slots: no lock row", 2, 8, false, "team", "full full open open open open open open chenghao"},
        {"eight slots and the bench", 1, 8, true, "team", "full open open open open open open open chenghao subTeam"},
        {"home strip has no titles but the bench", 1, 3, true, "normal", "full open open subTeam lock"},
        {"home strip, bench closed", 3, 3, false, "normal", "full full full lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json members = Json::array();
        // Positions count from 0 and role ids run on from 10000001, so three members are roles
        // 10000001 to 10000003.
        for (int i = 0; i < c.members; ++i) members.push_back({{"teamMember", i}, {"role", role(10000001 + i, 5)}});
        const auto team = decoded<TeamRes>({{"team", {{"members", members}}}});
        const auto rows = crew::headRows(team.get(), c.teamLimit, c.bench, 7, c.strip);
        EXPECT_EQ(types(rows), c.expected);
        for (const auto& row : rows) {
            EXPECT_EQ(row.pos, c.strip);
            // Only a filled slot names a role, and only a filled slot goes without a background
            // image. Open slots and the extra rows must have the opposite of both.
            EXPECT_EQ(row.type == "full", row.role_id != 0);
            EXPECT_EQ(row.type == "full", row.bgImage.empty());
        }
        EXPECT_EQ(rows[0].poolid, 7);
    }
}

TEST_F(CrewListBuildersTest, RosterOrdersByLevelThenQualityAndCultivationKeepsTheStrongBest) {
    // The first list holds the line-up and the second the bench, so only role 10000003 is marked
    // as in the team.
    const crew::LineUp lineUp{{10000003}, {}};
    const auto rows = crew::crewRows(bag().get(), lineUp, tables(), nullptr, 3);
    // Level 45, then the two of level 40 best aptitude first, then 30, then 1.
    EXPECT_EQ(ids(rows), (std::vector<int>{10000005, 10000002, 10000003, 10000001, 10000004}));
    EXPECT_EQ(rows[2].inTeam, 1);
    EXPECT_EQ(rows[1].inTeam, 0);
    EXPECT_EQ(rows[1].name, "老杰克");
    EXPECT_EQ(rows[1].quality, 2);
    EXPECT_EQ(rows[1].totalPotentialOfTea, 80);
    ASSERT_NE(rows[1].content, nullptr);
    EXPECT_EQ(rows[1].content->role_id, 10000002);

    // Cultivation: level 40 and above, aptitude 1 or 2 only.
    const auto cultivation = crew::crewRows(bag().get(), lineUp, tables(), nullptr, 3, false, true);
    // Level 40 itself passes the floor. Role 10000003 has that level too but drops out for its
    // aptitude of 3, and role 10000001 has the aptitude but only level 30.
    EXPECT_EQ(ids(cultivation), (std::vector<int>{10000005, 10000002}));
    EXPECT_TRUE(cultivation[0].isxiulian);
    EXPECT_TRUE(crew::crewRows(nullptr, lineUp, tables(), nullptr, 3).empty());
}

TEST_F(CrewListBuildersTest, PickersLeaveOutTheLineUpBenchHiddenAptitudesAndTheFloor) {
    // The 0 and 1 in the bench list name no role. The line-up and bench take out roles 1 and 3,
    // which leaves 2 and 5 of aptitude 2 and 4 of aptitude 4.
    const crew::LineUp lineUp{{10000001}, {0, 1, 10000003}};
    struct Case {
        const char* name;
        std::string apts;
        bool up_down;
        crew::PickerFilter filter;
        std::vector<int> expected;
    };
    // The filter values are, in order: use the setting, reverse, the level that is shut out, the
    // role to leave out, and keep the bench. In the donor case, level 1 shuts out role 10000004
    // and the target 10000005 goes too, so only 10000002 is left. In apts, the character at place
    // n shows or hides aptitude n, so "1011" hides aptitude 2.
    const Case cases[] = {
        {"default: best quality first, low levels first within it", "1111", false, {}, {10000002, 10000005, 10000004}},
        {"reverse flips the whole order", "1111", false, {false, true}, {10000004, 10000005, 10000002}},
        {"the setting's ascending flips it too", "1111", true, {true}, {10000004, 10000005, 10000002}},
        {"reverse and the setting's ascending cancel", "1111", true, {true, true}, {10000002, 10000005, 10000004}},
        {"aptitude 2 hidden by the setting", "1011", false, {true}, {10000004}},
        {"the setting is ignored when not used", "1011", false, {}, {10000002, 10000005, 10000004}},
        {"the bench kept", "1111", false, {false, false, 0, 0, true}, {10000002, 10000005, 10000003, 10000004}},
        {"donor: no level-1 member and not the target", "1111", false, {false, false, 1, 10000005}, {10000002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client::game::dataCenter::UIListRankData rank;
        rank.apts = c.apts;
        rank.up_down = c.up_down;
        EXPECT_EQ(ids(crew::pickerRows(bag().get(), lineUp, tables(), rank, c.filter, nullptr, 0)), c.expected);
    }
}

TEST_F(CrewListBuildersTest, SoulsCountWhatIsStillNeededAndSkipUnknownRoles) {
    // A soul id is its role id plus 1000000, so soul 11000002 belongs to role 10000002.
    const auto souls = decoded<RoleBagData>({{"roles", {role(10000001, 10)}},
                                             {"souls",
                                              {{{"id", 11000001}, {"count", 12}},
                                               {{"id", 11000002}, {"count", 4}},
                                               {{"id", 11000009}, {"count", 3}},
                                               {{"id", 11000003}, {"count", 1}}}}});
    const auto rows = crew::soulRows(souls.get(), tables(), nullptr, 0);
    // The unknown role 10000009 and role 3 (no recruit need for its letter) are left out.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].role_id, 10000001);
    EXPECT_EQ(rows[0].has, 1);
    // Role 1 is owned, so the need comes from the break table and not the recruit table. The
    // surplus of 2 shows as 0, not as a negative count.
    EXPECT_EQ(rows[0].leftCount, 0);  // tier 0 needs 10, 12 held
    ASSERT_NE(rows[0].role, nullptr);
    EXPECT_EQ(rows[1].role_id, 10000002);
    EXPECT_EQ(rows[1].has, 0);
    EXPECT_EQ(rows[1].leftCount, 16);  // recruiting "B" needs 20, 4 held
    EXPECT_EQ(rows[1].role, nullptr);
    // With the last flag set, the role still 16 short comes ahead of the one that needs nothing
    // more.
    const auto ranked = crew::soulRows(souls.get(), tables(), nullptr, 0, true);
    EXPECT_EQ(ids(ranked), (std::vector<int>{10000002, 10000001}));
}

TEST_F(CrewListBuildersTest, WishPickerListsTheBestAptitudeInBagOrder) {
    const auto wish = decoded<RoleBagData>({{"roles", {role(10000002, 5), role(10000001, 3), role(10000004, 9)}}});
    // Role 10000001 is passed as the current choice, which sets selected. The callback gives 0 for
    // it, which turns enableXuYuan off. The roles of aptitude 2 and 4 get no row.
    const auto rows = crew::wishRows(
        wish.get(), crew::LineUp{{10000001}, {}}, tables(), 10000001,
        [](int roleId) { return roleId == 10000001 ? 0 : 1; }, nullptr, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].role_id, 10000001);
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(rows[0].inTeam, 1);
    EXPECT_FALSE(rows[0].enableXuYuan);
}

}  // namespace
