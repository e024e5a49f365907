// The shells' manager: view models from the shell table, the lists in their orders, and the
// in-place edits of the stored owned shells and line-up.
#include "CrewFixture.h"
#include "client/GlobalVars.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/data/RenDaoManager.h"

namespace {

using namespace crewtest;
using client::net::data::spirit::SpiritData;
using client::net::data::spirit::SpiritPanelData;
using client::ui::data::RenDaoItem;
using client::ui::data::RenDaoManager;

// A unit shell is an unheld one at level 1, since teamMember -1 means no holder. The experience is
// level times 7, so a shell of level 3 carries 21, and a test can tell from it which record was
// stored.
Json shell(const std::string& uid, long long itemId, int level = 1, int teamMember = -1, int memberPos = 0) {
    return {{"uid", uid},       {"itemid", itemId},         {"quantity", 1},         {"level", level},
            {"exp", level * 7}, {"teamMember", teamMember}, {"memberPos", memberPos}};
}

// Numbers go in as texts, as a two-kind shell packs a value for each kind into one field: "ATK;HP"
// with add "3;5" and base "10;20" means attack 10 rising by 3 and hp 20 rising by 5. A soul of 0
// stands for a shell without an exchange cost.
Json item(const char* name, const char* aptitude, const char* attrType, const char* add, const char* base, int soul = 0,
          int invisible = 0) {
    return {{"name", name}, {"aptitude", aptitude}, {"attrType", attrType},  {"add", add},
            {"base", base}, {"souleCount", soul},   {"invisible", invisible}};
}

class RenDaoManagerTest : public CrewFixture {
protected:
    // The base set-up has to run first, because the table is written through the fixture it
    // prepares.
    void SetUp() override {
        CrewFixture::SetUp();
        // Each odd row serves a rule: 26000002 has no exchange cost, 26000003 has two kinds,
        // 26000005 is hidden, and 26000006 has an aptitude outside A to D and empty attribute
        // texts. The LevelUp rows carry columns for A and D alone, so a B or C shell has no
        // threshold here.
        write("Spirit", {{"items",
                          {{"26000001", item("Coral", "C", "ATK", "5", "10", 100)},
                           {"26000002", item("moon", "A", "DEF", "4", "12")},
                           {"26000003", item("Twin", "B", "ATK;HP", "3;5", "10;20", 300)},
                           {"26000004", item("Reef", "D", "HP", "20", "60", 50)},
                           {"26000005", item("Nix", "A", "MP", "6", "20", 80, 1)},
                           {"26000006", item("Odd", "Z", "", "", "")},
                           {"26000033", item("Lead D", "D", "HIT", "2", "5", 10)},
                           {"26000031", item("Lead A", "A", "BSK", "2", "5", 10)},
                           {"26000042", item("Fourth", "A", "AVD", "1", "1", 10)},
                           {"26000043", item("Fifth", "A", "REDUCE", "1", "1", 10)}}},
                         {"common", {{"sell", {{"A", 400}, {"B", 200}, {"C", 100}, {"D", 50}}}}},
                         {"LevelUp",
                          {{"1", {{"expA", 300}, {"expD", 100}}},
                           {"2", {{"expA", 700}, {"expD", 250}}},
                           {"3", {{"expA", 1200}, {"expD", 450}}}}}});
    }

    static RenDaoManager& shells() { return *data().rendaoData; }
    // Saving replaces the whole owned record, so a test can call this again to start from a new
    // list.
    static std::shared_ptr<SpiritPanelData> storePanel(const Json& spirits) {
        auto owned = decoded<SpiritPanelData>({{"pos", 1}, {"spirits", spirits}});
        data().save(ClientDataType::OPEN_RENDAO_PAGE, owned);
        return owned;
    }
    // Reads the stored order, not the sorted lists the manager hands out, so it shows where an
    // edit placed a shell. A record must be stored, as the result of get is dereferenced
    // unchecked.
    static std::vector<std::string> uids() {
        std::vector<std::string> out;
        for (const auto& s : data().get(ClientDataType::OPEN_RENDAO_PAGE)->spirits) out.push_back(s.uid.value_or(""));
        return out;
    }
    static std::vector<std::string> uidsOf(const std::vector<RenDaoItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.uid);
        return out;
    }
    static std::vector<long long> idsOf(const std::vector<RenDaoItem>& items) {
        std::vector<long long> out;
        for (const auto& i : items) out.push_back(i.itemid);
        return out;
    }
    // The argument is an index into the members list. It equals the teamMember number just because
    // storeTwoMembers puts member 0 first and member 1 second.
    static std::vector<std::string> slotUids(int member) {
        std::vector<std::string> out;
        for (const auto& s : data().get(ClientDataType::TEAM_RES)->team.members.value()[std::size_t(member)].spirits)
            out.push_back(s.uid.value_or(""));
        return out;
    }
    // Decodes the update as a fresh object, so the manager gets a record that shares nothing with
    // the stored ones.
    static void push(const Json& spirit) { shells().onUpdateSpiritInfo(decoded<SpiritData>(spirit)); }
    // Both members are given in full even when they hold nothing, since a holder's name and a
    // shell's slot are found through the line-up.
    void storeTwoMembers(const Json& first, const Json& second) {
        storeTeam({{"team",
                    {{"members",
                      {{{"teamMember", 0}, {"role", role(10000001, 60)}, {"spirits", first}},
                       {{"teamMember", 1}, {"role", role(10000002, 60)}, {"spirits", second}}}}}}});
    }
};

// A value is the base plus the add for each level above the first. Coral at level 4 gives 10 + 5 *
// 3 = 25, the two-kind shell gives 10 + 3 * 3 = 19 and 20 + 5 * 3 = 35, and Lead D at level 3
// gives 5 + 2 * 2 = 9.
TEST_F(RenDaoManagerTest, AttributesAndValuesByLevelInBothKeyForms) {
    struct Case {
        long long id;
        int level;
        // Chooses the way the item is built: from an item id alone, which yields keys ending in
        // "_white", or from an owned record, which yields the plain keys.
        bool byId;
        int spiritType;
        const char* attType;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {26000001, 1, false, 0, "attack", {"+10"}},
        {26000001, 4, false, 0, "attack", {"+25"}},
        {26000001, 1, true, 0, "attack_white", {"+10"}},
        {26000003, 4, false, 1, "attack;hp", {"+19", "+35"}},
        {26000003, 1, true, 1, "attack_white;hp_white", {"+10", "+20"}},
        {26000033, 3, false, 0, "mingzhong", {"+9"}},
        {26000033, 1, true, 0, "mingzhong", {"+5"}},
        {26000006, 2, false, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.byId ? " by id" : " owned") + " level " + std::to_string(c.level));
        RenDaoItem built;
        if (c.byId) {
            // An item built from an id has no stored shell behind it, so it comes out at level 1,
            // count 1 and with an empty uid. The cases built this way therefore ask for level 1.
            auto made = shells().getRenDaoItemByItemId(c.id, 7);
            ASSERT_TRUE(made.has_value());
            EXPECT_EQ(made->level, 1);
            EXPECT_EQ(made->count, 1);
            EXPECT_EQ(made->uid, "");
            built = *made;
        } else {
            built = shells().getRenDaoItemBySpiritData(*decoded<SpiritData>(shell("u", c.id, c.level)), 7);
        }
        EXPECT_EQ(built.poolid, 7);
        EXPECT_EQ(built.spiritType, c.spiritType);
        EXPECT_EQ(built.attType, c.attType);
        EXPECT_EQ(built.valueTexts(c.level), c.values);
    }
    // An id without a table row gives an empty optional, so callers must test the result before
    // using it.
    EXPECT_FALSE(shells().getRenDaoItemByItemId(26009999, 1).has_value());
    // Aptitudes: the four letters, anything else D; the sell experience of the letter.
    const auto odd = shells().getRenDaoItemBySpiritData(*decoded<SpiritData>(shell("o", 26000006)), 1);
    // The unknown letter Z ranks as 4 like D, yet its experience stays 0 and does not become D's
    // 50: the rank falls back, the sell value does not.
    EXPECT_EQ(odd.apt, 4);
    EXPECT_EQ(odd.addExp, 0);
    const auto twin = shells().getRenDaoItemBySpiritData(*decoded<SpiritData>(shell("t", 26000003)), 1);
    EXPECT_EQ(twin.apt, 2);
    EXPECT_EQ(twin.addExp, 200);
    // With two kinds the single addAttribute stays 0 and the numbers sit in the two vectors, whose
    // positions match the kinds in attType.
    EXPECT_EQ(twin.addAttribute, 0);
    EXPECT_EQ(twin.addAttributes, (std::vector<int>{3, 5}));
    EXPECT_EQ(twin.bases, (std::vector<int>{10, 20}));
}

// The record carries just the holder's number, 1 here; the name is looked up in the stored
// line-up, which is why the team is stored before the item is built. An unheld shell gets an empty
// name.
TEST_F(RenDaoManagerTest, AHeldShellNamesItsHolder) {
    storeTwoMembers(Json::array(), Json::array());
    const auto held = shells().getRenDaoItemBySpiritData(*decoded<SpiritData>(shell("h", 26000001, 2, 1, 3)), 1);
    EXPECT_EQ(held.zhuangbeizhe, "老杰克");
    EXPECT_EQ(held.memberPos, 3);
    EXPECT_EQ(shells().getRenDaoItemBySpiritData(*decoded<SpiritData>(shell("f", 26000001)), 1).zhuangbeizhe, "");
}

TEST_F(RenDaoManagerTest, TheOwnedListSortsByAptitudeNameLevelTextAndLeadingIds) {
    // The records are stored out of the expected order, so a list passed through unsorted would
    // fail.
    storePanel({shell("l1", 26000001, 1), shell("l20", 26000001, 20), shell("l10", 26000001, 10),
                shell("l2", 26000001, 2), shell("moon", 26000002), shell("reef", 26000004), shell("twin", 26000003),
                shell("d33", 26000033), shell("a31", 26000031)});
    // A before B before C before D, then names, then levels as texts: 20, 2, 10, 1. The leading
    // ids come first, in the reverse of their sorted order.
    EXPECT_EQ(uidsOf(shells().getOwenRenDaoItems(1)),
              (std::vector<std::string>{"d33", "a31", "moon", "twin", "l20", "l2", "l10", "l1", "reef"}));
    // Held shells are listed; unheld ones before held ones of the same shell and level.
    storeTwoMembers(Json::array(), Json::array());
    // The held shell is stored first and must come out second, which shows that the order does not
    // come from the store.
    storePanel({shell("held", 26000004, 1, 0, 0), shell("free", 26000004, 1)});
    EXPECT_EQ(uidsOf(shells().getOwenRenDaoItems(1)), (std::vector<std::string>{"free", "held"}));
    // Names compare without case.
    storePanel({shell("b", 26000005), shell("a", 26000002)});
    // Shell b is "Nix" and shell a is "moon". By character code the capital N would come before
    // the small m and give b, a; ignoring case, m comes before n.
    EXPECT_EQ(uidsOf(shells().getOwenRenDaoItems(1)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(RenDaoManagerTest, RowsOfTheBuyTabAndTheLevelUpPage) {
    // Without a stored record every list is empty and the count 0.
    EXPECT_TRUE(shells().getRenDaoItemListData(1).empty());
    // The level-up page is asked here without a record and without a target, and answers with no
    // rows at all. Once a record is stored, an empty result looks different: one row with nothing
    // in it, as the end of this test shows.
    EXPECT_TRUE(shells().getOwenRenDaoItems(1).empty());
    EXPECT_TRUE(shells().getRenDaoShengJiListData(1).empty());
    EXPECT_EQ(shells().getRenDaototalCount(), 0);

    Json spirits = Json::array();
    // Even numbers become the A shell and odd ones the D shell, with level i + 1, so s0 is an A
    // shell of level 1 and s7 a D shell of level 8. Aptitude and level thus alternate against the
    // stored order.
    for (int i = 0; i < 9; ++i) spirits.push_back(shell("s" + std::to_string(i), i % 2 ? 26000004 : 26000002, i + 1));
    spirits.push_back(shell("held", 26000001, 1, 0, 0));
    storePanel(spirits);
    // The buy tab: newest first (held ones too), fours, no empty last row.
    const auto buy = shells().getRenDaoItemListData(1);
    // Ten records in fours make rows of 4, 4 and 2. The count below is 9, as the held shell is
    // listed but not counted.
    ASSERT_EQ(buy.size(), 3U);
    EXPECT_EQ(buy[0][0].uid, "held");
    EXPECT_EQ(buy[0][1].uid, "s8");
    EXPECT_EQ(buy[2].size(), 2U);
    EXPECT_EQ(shells().getRenDaototalCount(), 9);

    // The level-up page: unheld shells but the target; D first, then by name, levels rising;
    // a multiple of four ends in an empty row.
    shells().shengji_item = std::make_shared<RenDaoItem>();
    // The target is matched by uid, so an item with nothing else set is enough to leave s0 out.
    shells().shengji_item->uid = "s0";
    const auto up = shells().getRenDaoShengJiListData(1);
    // Nine unheld shells less the target are eight, which fill two rows, and the empty third row
    // follows.
    ASSERT_EQ(up.size(), 3U);
    std::vector<std::string> order;
    for (const auto& row : up) {
        for (const auto& i : row) order.push_back(i.uid);
    }
    // The D shells s1, s3, s5 and s7 have levels 2, 4, 6 and 8, and the A shells s2 to s8 have 3,
    // 5, 7 and 9. Levels compare within one kind of shell, so level 8 of D still precedes level 3
    // of A.
    EXPECT_EQ(order, (std::vector<std::string>{"s1", "s3", "s5", "s7", "s2", "s4", "s6", "s8"}));
    EXPECT_TRUE(up[2].empty());
    // The target s0 is still set from above, so the one stored shell is left out and zero items
    // count as a multiple of four.
    storePanel(Json::array({shell("s0", 26000002)}));
    const auto none = shells().getRenDaoShengJiListData(1);
    ASSERT_EQ(none.size(), 1U);
    EXPECT_TRUE(none[0].empty());
}

TEST_F(RenDaoManagerTest, TheExchangeListFiltersAndPlacesItsIds) {
    // Without the two-kind switch: cost above 0, not hidden, no two-kind shell. The leading
    // ids at the front, 26000042 and 26000043 at 4 and 5 or at the end of a shorter list.
    client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
    // Of the ten rows, 26000002 and 26000006 fall out for their zero cost, 26000005 for being
    // hidden and 26000003 for its two kinds, which leaves six.
    const auto off = idsOf(shells().getRenDaoItemsByCanDuiHuan(1));
    EXPECT_EQ(off, (std::vector<long long>{26000031, 26000033, 26000001, 26000004, 26000042, 26000043}));
    client::GlobalVars::setting()->multiTypeRD = true;
    const auto on = shells().getRenDaoItemsByCanDuiHuan(1);
    // Without the two placed ids the list is 31, 33, 1, 3, 4 by last digits. Putting 42 at index 4
    // and 43 at index 5 pushes 26000004 to the end.
    EXPECT_EQ(idsOf(on),
              (std::vector<long long>{26000031, 26000033, 26000001, 26000003, 26000042, 26000043, 26000004}));
    // The cost shown is the souleCount of the row, and the item is a level 1 sample without a uid,
    // since nobody owns it yet.
    EXPECT_EQ(on[2].jingqi, 100);
    EXPECT_EQ(on[2].level, 1);
    EXPECT_EQ(on[2].uid, "");
    // The setting is global and would otherwise stay switched on for the tests that run
    // afterwards.
    client::GlobalVars::setting().reset();
}

TEST_F(RenDaoManagerTest, UpdatesReplaceRemoveOrAppendInBothRecords) {
    struct Case {
        const char* name;
        Json update;
        std::vector<std::string> owned;
        std::vector<std::string> firstSlots;
        // The level expected of shell a in the line-up record; 0 means it is no longer there and
        // skips the check.
        int levelOfA;
    };
    const Case cases[] = {
        {"replaces in place", shell("a", 26000001, 5, 0, 0), {"a", "b"}, {"a"}, 5},
        {"appends a new shell", shell("c", 26000004, 1, 0, 1), {"a", "b", "c"}, {"a", "c"}, 2},
        {"removes a gone shell",
         [] {
             auto gone = shell("a", 26000001, 2, 0, 0);
             // A negative quantity is what marks a shell as gone; the uid tells which one to take
             // out.
             gone["quantity"] = -1;
             return gone;
         }(),
         {"b"},
         {},
         0},
        {"a gone shell it does not have changes nothing",
         [] {
             auto gone = shell("x", 26000001, 2, 0, 3);
             gone["quantity"] = -1;
             return gone;
         }(),
         {"a", "b"},
         {"a"},
         2},
        {"an unheld shell leaves the line-up", shell("b", 26000002, 3), {"a", "b"}, {"a"}, 2},
        {"a member past the line-up", shell("b", 26000002, 3, 9, 0), {"a", "b"}, {"a"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are rebuilt for each case, because a push edits them in place and its
        // result would leak into the next case.
        storePanel({shell("a", 26000001, 2, 0, 0), shell("b", 26000002)});
        storeTwoMembers(Json::array({shell("a", 26000001, 2, 0, 0)}), Json::array());
        push(c.update);
        EXPECT_EQ(uids(), c.owned);
        EXPECT_EQ(slotUids(0), c.firstSlots);
        const auto& slots = data().get(ClientDataType::TEAM_RES)->team.members.value()[0].spirits.value();
        if (c.levelOfA) {
            // The slot is read by index on the next line, so the test must stop here if the list
            // is empty.
            ASSERT_FALSE(slots.empty());
            EXPECT_EQ(slots[0].level, c.levelOfA);
        }
    }
    // No records stored: nothing is made up, and a null update is ignored.
    data().save(ClientDataType::OPEN_RENDAO_PAGE, {});
    data().save(ClientDataType::TEAM_RES, {});
    push(shell("a", 26000001, 2, 0, 0));
    shells().onUpdateSpiritInfo(nullptr);
    EXPECT_EQ(data().get(ClientDataType::OPEN_RENDAO_PAGE), nullptr);
    EXPECT_EQ(data().get(ClientDataType::TEAM_RES), nullptr);
}

TEST_F(RenDaoManagerTest, AShellMovedBetweenMembersIsShownOnceAfterBothPushes) {
    // The shell starts in both records under member 0, so the move has to be followed in each of
    // them.
    storePanel(Json::array({shell("a", 26000001, 2, 0, 1)}));
    storeTwoMembers(Json::array({shell("a", 26000001, 2, 0, 1)}), Json::array());
    // The shell push names the new holder; the member push of the old one clears its slot.
    push(shell("a", 26000001, 2, 1, 4));
    // This push carries an empty shell list for member 0 and says nothing of member 1, whose new
    // slot must survive it.
    lineUp().updateMemberData(decoded<client::net::data::team::TeamMember>(
        {{"teamMember", 0}, {"role", role(10000001, 60)}, {"spirits", Json::array()}}));
    EXPECT_EQ(uids(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(slotUids(0), (std::vector<std::string>{}));
    EXPECT_EQ(slotUids(1), (std::vector<std::string>{"a"}));
    const auto owned = shells().getOwenRenDaoItems(1);
    ASSERT_EQ(owned.size(), 1U);
    // The name now comes from member 1, since the push changed the holder number in the owned
    // record.
    EXPECT_EQ(owned[0].zhuangbeizhe, "老杰克");
}

TEST_F(RenDaoManagerTest, BoughtExchangedAndLevelledShellsNeverListTwice) {
    // With no owned record there is nothing to edit, and the call reports that by returning false.
    EXPECT_FALSE(shells().putBought(*decoded<SpiritData>(shell("x", 26000001))));
    storePanel({shell("a", 26000001), shell("b", 26000002)});
    // A bought shell goes to the front and an exchanged one to the end, while a uid already in the
    // list is replaced where it stands: a, b becomes c, a, b, and then c, a, b, d.
    EXPECT_TRUE(shells().putBought(*decoded<SpiritData>(shell("c", 26000004))));
    EXPECT_TRUE(shells().putBought(*decoded<SpiritData>(shell("b", 26000002, 4))));
    EXPECT_TRUE(shells().putExchanged(*decoded<SpiritData>(shell("d", 26000003))));
    EXPECT_TRUE(shells().putExchanged(*decoded<SpiritData>(shell("a", 26000001, 3))));
    EXPECT_EQ(uids(), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(data().get(ClientDataType::OPEN_RENDAO_PAGE)->spirits.value()[1].level, 3);
    // The item id here is 0, so the shell is found by its uid alone.
    shells().deleteOpenRenDaoRes(*decoded<SpiritData>(shell("c", 0)));
    EXPECT_EQ(uids(), (std::vector<std::string>{"a", "b", "d"}));
    // The first argument lists the uids used up, and the second is the levelled shell, which takes
    // the place of the one with its uid.
    shells().applyLevelUp({"b", "d"}, *decoded<SpiritData>(shell("a", 26000001, 3)));
    EXPECT_EQ(uids(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(data().get(ClientDataType::OPEN_RENDAO_PAGE)->spirits.value()[0].exp, 21);
}

TEST_F(RenDaoManagerTest, LevelThresholdsAndTheHighestLevel) {
    // The highest level is that of the last LevelUp row in the fixture's table.
    EXPECT_EQ(RenDaoManager::getRenDaoMaxLevel(), 3);
    struct Case {
        int level, apt, threshold;
    };
    // Aptitude 1 reads the expA column and 4 reads expD. Levels outside the table are held to its
    // ends: 0 reads row 1 and gives 100, 9 reads row 3 and gives 450. Aptitude 3 has no column and
    // gives 0.
    const Case cases[] = {{1, 1, 300}, {2, 1, 700}, {0, 4, 100}, {3, 4, 450}, {9, 4, 450}, {2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.apt));
        EXPECT_EQ(RenDaoManager::getLevelUpTotalExpByLevel(c.level, c.apt), c.threshold);
    }
}

TEST_F(RenDaoManagerTest, TheHandOverToTheLevelUpPage) {
    RenDaoItem target;
    target.uid = "t";
    shells().startLevelUp(target, RenDaoManager::CREW_PAGE);
    EXPECT_EQ(shells().enterType, "02");
    // The picked shells start as a present but empty list, whereas ending the page clears the
    // target and the aptitude choice altogether.
    ASSERT_TRUE(shells().shengji_item_arr.has_value());
    EXPECT_TRUE(shells().shengji_item_arr->empty());
    ASSERT_NE(shells().shengji_item, nullptr);
    EXPECT_EQ(shells().shengji_item->uid, "t");
    shells().endLevelUp();
    EXPECT_EQ(shells().shengji_item, nullptr);
    EXPECT_FALSE(shells().shengji_apt_arr.has_value());
    // The picker sends nothing while no member or slot is known.
    shells().pos = -1;
    EXPECT_FALSE(shells().requestChangeSpirit("t"));
}

}  // namespace
