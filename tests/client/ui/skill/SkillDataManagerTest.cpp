// The skill data: the rows and texts built from the tables, the patches the skill, engraving
// and fragment pushes make to the stored bag and line-up, the list filters and orders, the
// lookups, and the comprehension result.
#include "client/ui/data/SkillDataManager.h"

#include "SkillTables.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/skill/SkillRules.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::item::ItemData;
using client::net::data::item::SimpleItemData;
using client::net::data::skill::SkillBagData;
using client::net::data::skill::SkillData;
using client::ui::data::SkillDataManager;
using skilltest::Json;
namespace rules = client::ui::data::skill::SkillRules;

// A skillPos of -1 means the engraving is not set in a slot. The quantity matters when the item is
// used as a push, where 0 asks for removal.
ItemData taben(const std::string& uid, int itemid, int skillPos = -1, int quantity = 1) {
    ItemData t;
    t.fromObject(Json{{"uid", uid}, {"itemid", itemid}, {"skillPos", skillPos}, {"quantity", quantity}});
    return t;
}

SimpleItemData suiPian(int itemid, int quantity) {
    SimpleItemData s;
    s.itemid = itemid;
    s.quantity = quantity;
    return s;
}

// Reduces rows to their uids so that a test can compare content and order in one step. An absent
// uid becomes an empty string and keeps its place in the result.
template <class Rows>
std::vector<std::string> uids(const Rows& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        // The choice has to be made at compile time: some row types hold a plain string, which has
        // no value_or, and the others an optional one.
        if constexpr (std::is_same_v<std::decay_t<decltype(row.uid)>, std::string>)
            out.push_back(row.uid);
        else
            out.push_back(row.uid.value_or(""));
    }
    return out;
}

class SkillDataManagerTest : public skilltest::SkillTables {
protected:
    SkillDataManager& manager() { return *centre().skillData; }
    // Stores a bag in the data centre and returns the same shared object, so a test can watch the
    // manager's patches through its own pointer without fetching the bag again.
    std::shared_ptr<SkillBagData> cacheBag(std::vector<SkillData> skills, std::vector<ItemData> tabens = {},
                                           std::vector<SimpleItemData> suiPians = {}) {
        auto bag = std::make_shared<SkillBagData>();
        bag->skills.value() = std::move(skills);
        bag->tuobens.value() = std::move(tabens);
        bag->suiPians.value() = std::move(suiPians);
        centre().save(ClientDataType::SKILL_BAG_DATA, bag);
        return bag;
    }
    // Stores a line-up with a single member, number 0. A skill whose teamMember is 0 therefore
    // finds its holder, and one with any other holder finds nobody.
    std::shared_ptr<client::net::data::team::TeamRes> cacheTeam(std::vector<SkillData> memberSkills) {
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        client::net::data::team::TeamMember member;
        member.teamMember = 0;
        member.skills.value() = std::move(memberSkills);
        team->team.members.value().push_back(member);
        centre().save(ClientDataType::TEAM_RES, team);
        return team;
    }
};

TEST_F(SkillDataManagerTest, SkillRowTextsFollowTheSkillType) {
    // The value is base + add * (level - 1) from the table: 100 + 10 * 2 = 120 for the first row,
    // 5 + 2.5 * 1 = 7.5 for the third and 10 + 2 * 2 = 14 for the fourth. Whole-team buffs also
    // carry a prefix inside the value text.
    const struct {
        int id, level;
        const char *type, *typeName, *attr, *label, *labelIcon;
    } cases[] = {
        {21010001, 3, "qiang", "单体攻击", "120", "120单体攻击", "qiang"},
        {21010002, 1, "qiang", "群体攻击", "120", "120群体攻击", "qiang"},
        {21010003, 2, "define+", "%", "7.5", "7.5 %", "define"},
        {21010004, 3, "hp+", "%", "(全体)14", "(全体)14 %", "hp"},
    };
    for (const auto& c : cases) {
        auto row = SkillDataManager::skillRow(skill("u", c.id, c.level), 7);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->skillType, c.type) << c.id;
        EXPECT_EQ(row->skillTypeName, c.typeName) << c.id;
        EXPECT_EQ(row->attr, c.attr) << c.id;
        EXPECT_EQ(row->poolid, 7);
        // The label joins value and type name, with a space before the percent sign but none
        // before the attack words, and its icon is the row's type without the trailing plus.
        const auto label = rules::attrLabel(c.id, c.level);
        EXPECT_EQ(label.text, c.label) << c.id;
        EXPECT_EQ(label.icon, c.labelIcon) << c.id;
    }
    EXPECT_FALSE(SkillDataManager::skillRow(skill("u", 21999999), 1)) << "no table row, no row";
    EXPECT_TRUE(SkillDataManager::isBuffSkill(21010003));
    EXPECT_FALSE(SkillDataManager::isBuffSkill(21010004)) << "whole-team buffs are not ADD_ATTR";
    EXPECT_FALSE(SkillDataManager::isBuffSkill(21999999));
}

TEST_F(SkillDataManagerTest, SkillPushReplacesRemovesAndNeverAddsADeletedCopy) {
    // The held skill is stored twice, in the bag and in the member's list, because a removal has
    // to reach both places.
    auto bag = cacheBag({skill("a", 21010001), skill("held", 21010002, 1, 0, 1)});
    auto team = cacheTeam({skill("held", 21010002, 1, 0, 1)});
    manager().onSkillInfo(std::make_shared<SkillData>(skill("a", 21010001, 5)));
    // Quantities of -1 and 0 both mean the copy is gone. Neither uid is in the bag, so nothing may
    // be appended and the size stays at 2.
    manager().onSkillInfo(std::make_shared<SkillData>(skill("ghost", 21010001, 1, -1, 0, -1)));
    manager().onSkillInfo(std::make_shared<SkillData>(skill("zero", 21010001, 1, -1, 0, 0)));
    ASSERT_EQ(bag->skills.size(), 2u);
    EXPECT_EQ(bag->skills.value()[0].level, 5);
    // The same uid with quantity -1 now matches an entry, which is erased instead of being kept
    // with a negative count.
    manager().onSkillInfo(std::make_shared<SkillData>(skill("held", 21010002, 1, 0, 1, -1)));
    EXPECT_EQ(uids(bag->skills.value()), std::vector<std::string>{"a"});
    EXPECT_TRUE(team->team.members.value()[0].skills.value().empty()) << "the member's slot entry goes too";
    EXPECT_EQ(centre().get(ClientDataType::SKILL_BAG_DATA), bag);
}

TEST_F(SkillDataManagerTest, HeldSkillPushReachesTheLineUpWithoutABag) {
    // Member and slot decide what is replaced here, not the uid: "new" has the same holder 0 and
    // slot 2 as "old" and takes its place. "more" goes to the empty slot 0 and is appended, so the
    // list is not sorted by slot. "far" names holder 5, who is not in the line-up, and is dropped.
    auto team = cacheTeam({skill("old", 21010001, 1, 0, 2)});
    manager().onSkillInfo(std::make_shared<SkillData>(skill("new", 21010002, 3, 0, 2)));
    manager().onSkillInfo(std::make_shared<SkillData>(skill("more", 21010003, 1, 0, 0)));
    manager().onSkillInfo(std::make_shared<SkillData>(skill("far", 21010003, 1, 5, 0)));
    const auto& skills = team->team.members.value()[0].skills.value();
    EXPECT_EQ(uids(skills), (std::vector<std::string>{"new", "more"}));
    // A push that arrives before the bag has been stored must not create a bag holding just that
    // one skill.
    EXPECT_FALSE(centre().get(ClientDataType::SKILL_BAG_DATA));
}

TEST_F(SkillDataManagerTest, EngravingAndFragmentPushesPatchInPlace) {
    auto bag =
        cacheBag({}, {taben("t1", 28010001), taben("t2", 28010002)}, {suiPian(14010001, 4), suiPian(14010002, 2)});
    // This address is compared and read before the later pushes erase and append entries, since a
    // change in the vector's size may move or destroy what it points to.
    const SimpleItemData* first = &bag->suiPians.value()[0];
    // Three cases in turn: a known uid with quantity 0 is erased, an unknown uid with quantity 0
    // is ignored, and an unknown uid with quantity 1 is appended at the end.
    manager().updateTaBenData(std::make_shared<ItemData>(taben("t1", 28010001, -1, 0)));
    manager().updateTaBenData(std::make_shared<ItemData>(taben("gone", 28010003, -1, 0)));
    manager().updateTaBenData(std::make_shared<ItemData>(taben("t3", 28010003, 2)));
    EXPECT_EQ(uids(bag->tuobens.value()), (std::vector<std::string>{"t2", "t3"}));
    manager().updateSuiPianData(std::make_shared<SimpleItemData>(suiPian(14010001, 3)));
    EXPECT_EQ(&bag->suiPians.value()[0], first) << "the entry stays the same object";
    EXPECT_EQ(first->quantity, 3);
    // Fragments are matched by item id, as they have no uid. The known 14010002 is erased at 0,
    // the unknown 14010009 is not added at 0, and 14010003 is appended, which puts it at index 1.
    manager().updateSuiPianData(std::make_shared<SimpleItemData>(suiPian(14010002, 0)));
    manager().updateSuiPianData(std::make_shared<SimpleItemData>(suiPian(14010009, 0)));
    manager().updateSuiPianData(std::make_shared<SimpleItemData>(suiPian(14010003, 1)));
    ASSERT_EQ(bag->suiPians.size(), 2u);
    EXPECT_EQ(bag->suiPians.value()[1].itemid, 14010003);
}

TEST_F(SkillDataManagerTest, SkillListsFilterAndOrder) {
    // The uids are not the names: uid "axe" is skill 21010002, named "axe", while "Axe9" and
    // "Axe1" are copies of 21010001, named "Axe". "Axe1" is the one held by a member.
    auto bag = cacheBag({skill("c", 21010003, 2), skill("axe", 21010002, 1), skill("Axe9", 21010001, 9),
                         skill("Axe1", 21010001, 1, 0), skill("top", 21010004), skill("low", 21010005)});
    // Grades rise through the bag list as 1, 1, 1, 2, 3, 4. Inside grade 1 the level 1 "axe" comes
    // after the level 9 "Axe9", while the selection list below puts it first, so the two orders
    // are not interchangeable.
    EXPECT_EQ(uids(manager().getSkillBagListData(bag.get(), nullptr, 1)),
              (std::vector<std::string>{"Axe1", "Axe9", "axe", "top", "c", "low"}));
    // This is a reference into the stored settings, so the later assignments to it change what the
    // manager reads on its next call.
    auto& setting = centre().listRankConfig[4];
    // One flag per grade, counted from grade 1: "1100" keeps grades 1 and 2 and drops "c" (grade
    // 3) and "low" (grade 4).
    setting.apts = "1100";
    EXPECT_EQ(uids(manager().getSkillSelectListData(bag.get(), nullptr, 1, true)),
              (std::vector<std::string>{"axe", "Axe1", "Axe9", "top"}))
        << "with the filter grades 3 and 4 are left out; names tie without case, then level and holder rise";
    EXPECT_EQ(manager().getSkillSelectListData(bag.get(), nullptr, 1).size(), 6u) << "without the flag all stay";
    EXPECT_EQ(uids(manager().getSkillLevelUpListData("axe", bag.get(), 1)),
              (std::vector<std::string>{"Axe1", "Axe9", "top"}))
        << "the comprehension list always filters and leaves out the target";
    setting.apts = "1111";
    // The stored direction flips the order and the last argument flips it again. With both set the
    // flips cancel and "axe" leads; with the setting alone the grade 4 skill "low" leads.
    setting.up_down = true;
    EXPECT_EQ(uids(manager().getSkillSelectListData(bag.get(), nullptr, 1, true, true)).front(), "axe")
        << "the reverse flag gives best first back";
    EXPECT_EQ(uids(manager().getSkillSelectListData(bag.get(), nullptr, 1, true)).front(), "low");
    // The manager's selected skill is shared state that the selection list reads, so setting it
    // changes the result of the same call with the same bag.
    manager().selectSkill = std::make_shared<SkillData>(skill("top", 21010004));
    const auto offered = uids(manager().getSkillSelectListData(bag.get(), nullptr, 1));
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "top"), 0) << "the skill being replaced is not offered";
}

TEST_F(SkillDataManagerTest, EngravingListsByGradeSkillAndSlot) {
    // "setB" is the one engraving set in a slot, and 28099999 and 14099999 have no table row, so
    // they must be missing from every list below.
    auto bag = cacheBag({},
                        {taben("d", 28010004), taben("setB", 28010002, 2), taben("b", 28010002), taben("a", 28010001),
                         taben("other", 28010003), taben("unknown", 28099999)},
                        {suiPian(14010004, 1), suiPian(14010001, 3), suiPian(14099999, 2)});
    // Engravings A, B and D belong to skill 21010001. "setB" does as well, but its slot position
    // of 2 keeps it out of the list of free ones.
    EXPECT_EQ(uids(manager().getUnequipedTaBenBagListDataBySkillID(bag.get(), nullptr, 1, 21010001)),
              (std::vector<std::string>{"a", "b", "d"}));
    // Type -1 keeps every letter, and 0, 1 and 2 stand for A, B and C. A D engraving shows up
    // under -1 but not under 3. Among equal items the free one precedes the one in a slot.
    const struct {
        int aptType;
        std::vector<std::string> rows;
    } cases[] = {{-1, {"a", "b", "setB", "other", "d"}}, {0, {"a"}}, {1, {"b", "setB"}}, {2, {"other"}}, {3, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(uids(manager().getTaBenBagListData(bag.get(), nullptr, 1, c.aptType)), c.rows) << c.aptType;
    EXPECT_EQ(uids(manager().getTabenBagListDataByID(bag.get(), nullptr, 1, 28010002)),
              (std::vector<std::string>{"b", "setB"}));
    // The known fragments come back by letter although the bag has them the other way round: the
    // three A pieces first, then the single D piece. Filter type 0 leaves just the A entry.
    const auto fragments = manager().getTaBenSuiPianBagListData(bag.get(), 1);
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[0].apt, "A");
    EXPECT_EQ(fragments[0].quantity, 3);
    EXPECT_EQ(manager().getTaBenSuiPianBagListData(bag.get(), 1, 0).size(), 1u);
}

TEST_F(SkillDataManagerTest, LookupsPassOverHeldAndHigherCopies) {
    // The bag order is deliberately not the level order, which separates a lookup that takes the
    // first match from one that searches for the lowest level.
    cacheBag(
        {skill("l2", 21010001, 2), skill("held", 21010001, 1, 0), skill("l1", 21010001, 1), skill("l3", 21010001, 3)},
        {taben("t", 28010001, -1, 1)});
    // Level 1 with holder -1 has to pass over "held", which is stored earlier and has the same
    // level.
    EXPECT_EQ(manager().getSkillData(21010001, 1, -1)->uid, "l1");
    // With no level given the first free copy in bag order wins, here the level 2 one. The
    // minimum-loss lookups below pick by level instead and return "l1", then "l1" and "l2" when
    // two are wanted.
    EXPECT_EQ(manager().getSkillData(21010001)->uid, "l2");
    EXPECT_EQ(manager().getSkillDataWidthMinLossForPlayer(21010001)->uid, "l1");
    EXPECT_EQ(uids(manager().getSkillDataCountWidthMinLossForPlayer(21010001, 2)),
              (std::vector<std::string>{"l1", "l2"}));
    EXPECT_FALSE(manager().getSkillData(21010002));
    EXPECT_TRUE(manager().isSkillGot(21010001, 1));
    EXPECT_FALSE(manager().isSkillGot(21010002));
    EXPECT_TRUE(manager().isTaBenGot(28010001));
    EXPECT_FALSE(manager().isTaBenGot(28010002));
}

// The reply itself refreshes the bag and the target's worth: no result page, and no closing of
// one, is needed. The target keeps its level and value until the result page shows the new ones
// beside them.
TEST_F(SkillDataManagerTest, AComprehensionReplyRefreshesTheBagAndTheTargetsWorth) {
    auto bag = cacheBag({skill("x", 21010004, 3)});
    // The row is a snapshot taken at level 3, where the value is 10 + 2 * 2 = 14. Patching the bag
    // entry afterwards does not alter it.
    manager().selectThinkSkill = SkillDataManager::skillRow(bag->skills.value()[0], 1);
    EXPECT_EQ(manager().selectThinkSkill->attr, "(全体)14");
    auto levelled = std::make_shared<SkillData>(skill("x", 21010004, 4));
    levelled->shenjia = 80;
    manager().onLevelUp(levelled);
    EXPECT_EQ(bag->skills.value()[0].level, 4);
    EXPECT_EQ(centre().get(ClientDataType::SKILL_BAG_DATA), bag);
    // Only the worth is carried over to the row. Its level and value text must stay at 3 and 14
    // until the result is shown.
    EXPECT_EQ(manager().selectThinkSkill->price, 80);
    EXPECT_EQ(manager().selectThinkSkill->level, 3);
    EXPECT_EQ(manager().selectThinkSkill->attr, "(全体)14");
    // Level 4 gives 10 + 2 * 3 = 16, and skillValue returns the bare number without the whole-team
    // prefix.
    EXPECT_EQ(SkillDataManager::skillValue(levelled->itemid, levelled->level), "16") << "what the result page shows";
}

TEST_F(SkillDataManagerTest, FailedComprehensionStoresNoResultAndPushesNothingIntoTheBag) {
    auto bag = cacheBag({skill("x", 21010001, 3)});
    // A null result is still recorded: the slot counts as stored while its value is null, which
    // tells a failed attempt apart from one that has had no answer yet.
    manager().onLevelUp(nullptr);
    EXPECT_TRUE(centre().getDataByType(ClientDataType::SKILL_LEVEL_UP_DATA.text).isStored());
    EXPECT_FALSE(centre().get(ClientDataType::SKILL_LEVEL_UP_DATA));
    EXPECT_FALSE(manager().thinkResultSkill);
    EXPECT_EQ(bag->skills.size(), 1u);
}

TEST_F(SkillDataManagerTest, FragmentCountIsKeptAndPushed) {
    // Reading the count before any push gives 0, so callers need no check of their own for a
    // missing value.
    EXPECT_EQ(manager().getCanjuanNum(), 0);
    manager().onCanjuanNumChange(4);
    EXPECT_EQ(manager().getCanjuanNum(), 4);
    EXPECT_EQ(*centre().get(ClientDataType::CAN_JUAN_NUM), 4);
}

TEST(SkillNamesTest, NamesCompareWithoutCaseByUtf16Units) {
    EXPECT_EQ(rules::compareNames("Axe", "axe"), 0);
    // After case is folded, "ab" is a prefix of "abc", and the shorter name sorts first.
    EXPECT_LT(rules::compareNames("ab", "Abc"), 0);
    // A character outside the basic plane starts with a UTF-16 unit in D800..DBFF. That is above 破
    // but below units from E000 up, so it sorts between the two other characters; a comparison by
    // code point or by UTF-8 bytes would put it last.
    EXPECT_LT(rules::compareNames("破", "\xF0\x9F\x98\x80"), 0) << "a surrogate pair sorts below U+E000..U+FFFF only";
    EXPECT_GT(rules::compareNames("\xEF\xBC\x81", "\xF0\x9F\x98\x80"), 0);
}

}  // namespace
