/*
 * Checks the records that carry a player's state: team, bags, skills, quests, friends and
 * payments. One test runs the whole family against the shared "player" fixture; the others decode
 * a short reply or set fields directly, then call the record's own helpers. Many of those helpers
 * patch a list already decoded with a single changed entry, so the tests look at the size and
 * order of the list as well as at the entry. No state passes from one test to the next.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/jue/JueListData.h"
#include "client/net/data/player/ChargeResult.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/FirstChargeYuanbaoRes.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/PlayerStat.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillTuoBenData.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/PlayerSimpleInfo.h"
#include "client/net/data/sns/PlayerSimpleInfo2.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamRes.h"

#include <gtest/gtest.h>

namespace client::net::data {
namespace {

using engine::codec::Json;
using testing_fixtures::recordType;

// Each entry ties a C++ record type to the name written beside it, so a renamed type needs both
// changed together. Types that occur inside others, such as TeamData in TeamRes or QuestMission in
// QuestChapter, have entries of their own as well.
TEST(PlayerRecordsTest, FixturesDecodeFieldByField) {
    testing_fixtures::checkFamilyFixture("player",
                                         {
                                             recordType<player::PlayerData>("PlayerData"),
                                             recordType<player::TiliRecoverRes>("TiliRecoverRes"),
                                             recordType<quest::BuyTiliRes>("BuyTiliRes"),
                                             recordType<SwitchSetting>("SwitchSetting"),
                                             recordType<team::TeamRes>("TeamRes"),
                                             recordType<team::TeamData>("TeamData"),
                                             recordType<team::TeamMember>("TeamMember"),
                                             recordType<team::FormationData>("FormationData"),
                                             recordType<team::RearrangeTeamRes>("RearrangeTeamRes"),
                                             recordType<role::RoleData>("RoleData"),
                                             recordType<role::RoleBagData>("RoleBagData"),
                                             recordType<role::SoulData>("SoulData"),
                                             recordType<role::RoleTrainRes>("RoleTrainRes"),
                                             recordType<role::SoulRecruitRes>("SoulRecruitRes"),
                                             recordType<role::RoleTransRes>("RoleTransRes"),
                                             recordType<role::SoulBreakRes>("SoulBreakRes"),
                                             recordType<player::FuseRes>("FuseRes"),
                                             recordType<player::RoleBiguanRes>("RoleBiguanRes"),
                                             recordType<item::ExpCardUseRes>("ExpCardUseRes"),
                                             recordType<chengjiu::ChengJiuInfo>("ChengJiuInfo"),
                                             recordType<jue::JueListData>("JueListData"),
                                             recordType<jue::JueData>("JueData"),
                                             recordType<item::ItemData>("ItemData"),
                                             recordType<item::ItemBagData>("ItemBagData"),
                                             recordType<equip::EquipBagData>("EquipBagData"),
                                             recordType<skill::SkillBagData>("SkillBagData"),
                                             recordType<equip::StoneBagData>("StoneBagData"),
                                             recordType<equip::FragmentBagData>("FragmentBagData"),
                                             recordType<equip::EquipSellRes>("EquipSellRes"),
                                             recordType<equip::EquipSmeltRes>("EquipSmeltRes"),
                                             recordType<equip::MergeStoneRes>("MergeStoneRes"),
                                             recordType<item::LibaoData>("LibaoData"),
                                             recordType<skill::ProbData>("ProbData"),
                                             recordType<item::SimpleItemData>("SimpleItemData"),
                                             recordType<spirit::SpiritPanelData>("SpiritPanelData"),
                                             recordType<spirit::SpiritLearnRes>("SpiritLearnRes"),
                                             recordType<spirit::SpiritMultiLearnRes>("SpiritMultiLearnRes"),
                                             recordType<spirit::SpiritExchangeRes>("SpiritExchangeRes"),
                                             recordType<spirit::SpiritSoulRes>("SpiritSoulRes"),
                                             recordType<quest::QuestData>("QuestData"),
                                             recordType<quest::QuestChapter>("QuestChapter"),
                                             recordType<quest::QuestMission>("QuestMission"),
                                             recordType<quest::QuestChapterEat>("QuestChapterEat"),
                                             recordType<quest::QuestRefreshRes>("QuestRefreshRes"),
                                             recordType<quest::RandEventRes>("RandEventRes"),
                                             recordType<quest::SweepMissionRes>("SweepMissionRes"),
                                             recordType<quest::KillSweepCdRes>("KillSweepCdRes"),
                                             recordType<player::HistoryRes>("HistoryRes"),
                                             recordType<player::HistoryItem>("HistoryItem"),
                                             recordType<player::ChargeResult>("ChargeResult"),
                                             recordType<player::FirstChargeRes>("FirstChargeRes"),
                                             recordType<player::FirstChargeYuanbaoRes>("FirstChargeYuanbaoRes"),
                                             recordType<player::DailyLoginRes>("DailyLoginRes"),
                                             recordType<player::LoginGainRes>("LoginGainRes"),
                                             recordType<sns::FriendInfoRes>("FriendInfoRes"),
                                             recordType<sns::FriendInfo>("FriendInfo"),
                                             recordType<sns::FriendRemoveInfo>("FriendRemoveInfo"),
                                             recordType<sns::PlayerSimpleInfo>("PlayerSimpleInfo"),
                                             recordType<sns::PlayerSimpleInfo2>("PlayerSimpleInfo2"),
                                         });
}

// The entries of tuoBen are kept as free JSON objects instead of being decoded into records. Code
// that needs a value from one passes the object to the static readers of SkillTuoBenData, as done
// here. The expected numbers come from the fixture's TeamRes_full reply and change with it.
TEST(PlayerRecordsTest, EngravingsStayPlainObjects) {
    const testing_fixtures::ReplyFixture fixture("player");
    team::TeamRes record;
    // A fatal check, because the lines below index straight into the decoded lists and would read
    // past their end if the reply had not been decoded.
    ASSERT_TRUE(record.fromObject(fixture.data("TeamRes_full")));
    // A reference into the record's own list: it holds only while record lives and its members and
    // skills lists are left unchanged.
    const skill::SkillData& skill = record.team.members.value()[0].skills.value()[0];
    ASSERT_EQ(skill.tuoBen.size(), 1u);
    EXPECT_TRUE(skill.tuoBen.value()[0].is_object());
    EXPECT_EQ(skill::SkillTuoBenData::pos(skill.tuoBen.value()[0]), 0);
    EXPECT_EQ(skill::SkillTuoBenData::id(skill.tuoBen.value()[0]), 22000005);
    EXPECT_EQ(record.team.members.value()[0].role.totalPotentialOfTea(), 70);
    EXPECT_EQ(record.team.members.value()[0].role.shownSkillLevel(), 1);
    EXPECT_FALSE(record.team.members.value()[0].equips.value()[0].recasts.value()[0].hasExtraAttr());
}

// A slot's state is looked up by its index from 0. The text "10000012" reads as a number, as an
// int field would take it, so callers need not care which form the server sent.
TEST(PlayerRecordsTest, FormationSlotsReadLockedWhenMissing) {
    team::FormationData formation;
    ASSERT_TRUE(formation.fromObject(Json::parse(R"({"open": 1, "formStates": [1, "10000012"]})")));
    EXPECT_EQ(formation.slotState(0), 1);
    EXPECT_EQ(formation.slotState(1), 10000012);
    // The reply names two slots, so index 2 is the first one missing. It reads 0 like the far
    // indices and the negative one, and a caller may ask for a slot without checking the length
    // first.
    for (int slot : {2, 7, 8, -1}) EXPECT_EQ(formation.slotState(slot), 0) << slot;
}

// Both put methods look for an entry with the same key, teamMember for members and id for titles.
// A match is replaced, and anything else is added to the list.
TEST(PlayerRecordsTest, LineUpPatches) {
    team::TeamRes teamRes;
    ASSERT_TRUE(teamRes.fromObject(Json::parse(R"({"team": {"members": [{"teamMember": 0}, {"teamMember": 1}]}})")));
    team::TeamMember replaced;
    replaced.teamMember = 1;
    replaced.total_shenjia = 99;
    // Member 1 is already at index 1, so the new record takes that place and the order of the
    // line-up is kept.
    teamRes.team.putMember(replaced);
    team::TeamMember appended;
    appended.teamMember = 2;
    // No member 2 exists yet, so this one is appended. The size then goes from 2 to 3; it would be
    // 4 had the call before appended too.
    teamRes.team.putMember(appended);
    ASSERT_EQ(teamRes.team.members.size(), 3u);
    EXPECT_EQ(teamRes.team.members.value()[1].total_shenjia, 99);

    chengjiu::ChengJiuInfo title;
    title.id = 101;
    title.level = 1;
    teamRes.putChengJiu(title);
    title.level = 4;
    // The same id 101 with a new level: the list must still hold one title, now at level 4, and
    // not one entry per level reached.
    teamRes.putChengJiu(title);
    ASSERT_EQ(teamRes.chengJiu.size(), 1u);
    EXPECT_EQ(teamRes.chengJiu.value()[0].level, 4);
}

// Only suc 1 counts as success and has an empty text. Each other code listed, the negative one
// included, must give its own message, so a caller can show failureText() without a table of its
// own.
TEST(PlayerRecordsTest, ChargeOutcomeTexts) {
    const std::pair<int, const char*> cases[] = {
        {1, ""},         {-1, "签名错误"},       {2, "卡未激活或无效"}, {3, "卡已经使用过"},
        {4, "卡已过期"}, {5, "系统忙,稍后再试"}, {6, "密码错误"},       {7, "充值失败"}};
    for (const auto& [suc, text] : cases) {
        player::ChargeResult result;
        result.suc = suc;
        EXPECT_EQ(result.failureText(), text) << suc;
        EXPECT_EQ(result.succeeded(), suc == 1);
    }
}

// The offer is worked out from three fields each time it is asked for. Without a charge it is the
// first recharge; after one, the gold comes before the gift, and once both are fetched nothing is
// left.
TEST(PlayerRecordsTest, FirstRechargeOffersInTurn) {
    using Offer = player::FirstChargeRes::Offer;
    struct Case {
        int charge, libao, yuanbao;
        Offer offer;
    };
    // Each row changes one field of the row above, in the order a player moves through the offers.
    // With charge 60, yuanbaoFetched going from 0 to 1 turns ClaimGold into ClaimGift, and
    // libaoFetched going to 1 then ends in None.
    const Case cases[] = {{0, 0, 0, Offer::FirstRecharge},
                          {60, 0, 0, Offer::ClaimGold},
                          {60, 0, 1, Offer::ClaimGift},
                          {60, 1, 1, Offer::None}};
    for (const Case& c : cases) {
        player::FirstChargeRes res;
        res.charge = c.charge;
        res.libaoFetched = c.libao;
        res.yuanbaoFetched = c.yuanbao;
        EXPECT_EQ(res.offer(), c.offer) << c.charge << " " << c.libao << " " << c.yuanbao;
    }
}

// Days count from 1 while loginStat is indexed from 0, so day 2 changes index 1. A status of 1 is
// what makes a day claimable: the list has a single 1, and once it is gone hasClaimable() turns
// false.
TEST(PlayerRecordsTest, SignInDayClaimedInPlaceOutOfRangeSkipped) {
    player::DailyLoginRes daily;
    ASSERT_TRUE(daily.fromObject(Json::parse(R"({"loginStat": [2, 1, 0]})")));
    EXPECT_TRUE(daily.hasClaimable());
    // Day 2 is the only one applied. The list has three days, so 0, 4 and -3 fall outside 1 to 3
    // and must neither write beyond the list nor make it longer.
    for (int day : {2, 0, 4, -3}) {
        player::LoginGainRes gain;
        gain.day = day;
        gain.status = 2;
        daily.apply(gain);
    }
    // The whole list is compared, which also shows that the days out of range left their
    // neighbours and the length alone.
    EXPECT_EQ(daily.loginStat.value(), (std::vector<Json>{2, 2, 0}));
    EXPECT_FALSE(daily.hasClaimable());
}

// An id stands in one of two lists, self or others, and apply() chooses between them by the item's
// from field. The lists hold free JSON values, so ids may be numbers or texts.
TEST(PlayerRecordsTest, HandbookChanges) {
    player::HistoryRes history;
    ASSERT_TRUE(history.fromObject(Json::parse(R"({"self": [101], "others": [102, "103"]})")));
    player::HistoryItem seen;
    seen.itemid = 104;
    history.apply(seen);
    // Applied a second time on purpose: 104 must not be listed twice in others.
    history.apply(seen);
    player::HistoryItem owned;
    owned.itemid = 103;
    owned.from = 1;
    // Item 103 is already in others, there as the text "103". With from set to 1 it has to leave
    // that list and join self, which works only if the text and the number count as the same id.
    // It is stored as the number 103, after 101.
    history.apply(owned);
    EXPECT_EQ(history.others.value(), (std::vector<Json>{102, 104}));
    EXPECT_EQ(history.self.value(), (std::vector<Json>{101, 103}));
}

// An update carries one changed entry, and the bag decides by its key and amount whether to add,
// replace or remove. Souls are matched by id and skills by uid.
TEST(PlayerRecordsTest, BagUpdates) {
    role::RoleBagData bag;
    ASSERT_TRUE(bag.fromObject(Json::parse(R"({"souls": [{"id": 1, "count": 3}, {"id": 2, "count": 4}]})")));
    role::SoulData gone;
    gone.id = 1;
    // The soul's count was never set, and that removes id 1 from the bag. An update must therefore
    // always fill in the count of a soul that is to stay.
    bag.applySoul(gone);
    role::SoulData fresh;
    fresh.id = 5;
    fresh.count = 2;
    // Id 5 is new and goes to the end, after id 2, which has moved up to index 0.
    bag.applySoul(fresh);
    ASSERT_EQ(bag.souls.size(), 2u);
    EXPECT_EQ(bag.souls.value()[0].id, 2);
    EXPECT_EQ(bag.souls.value()[1].id, 5);

    skill::SkillBagData skills;
    ASSERT_TRUE(skills.fromObject(Json::parse(R"({"skills": [{"uid": "a", "level": 1}, {"uid": "b"}]})")));
    skill::SkillData levelled;
    levelled.uid = "a";
    levelled.level = 5;
    // The uid "a" is known, so its skill is replaced and the level goes from 1 to 5 with no second
    // entry.
    skills.putSkill(levelled);
    skill::SkillData removed;
    removed.uid = "b";
    removed.quantity = -1;
    // A quantity of -1 marks the skill as gone. The entry "b" is dropped, leaving one of the two
    // skills.
    skills.putSkill(removed);
    ASSERT_EQ(skills.skills.size(), 1u);
    EXPECT_EQ(skills.skills.value()[0].level, 5);

    equip::EquipData equip;
    ASSERT_TRUE(equip.fromObject(Json::parse(R"({"uid": "e", "stones": [25000101, 0, "100", 101]})")));
    // The stones list mixes numbers and texts. Index 0 and 3 give the ids 25000101 and 101, while
    // the 0, the text "100" and the index past the end all read 0, so a caller has one value to
    // test for an empty hole.
    EXPECT_EQ(equip.stoneAt(0), 25000101);
    EXPECT_EQ(equip.stoneAt(1), 0);
    EXPECT_EQ(equip.stoneAt(2), 0);
    EXPECT_EQ(equip.stoneAt(3), 101);
    EXPECT_EQ(equip.stoneAt(4), 0);
}

// A pushed stat is an id with a value, and the id picks the field to write. The value is converted
// as a decoded field would be, so the text "31" sets level to 31. The result tells whether a field
// was written: having a named constant is not enough, as POTENTIAL gives false like the unknown
// 99.
TEST(PlayerRecordsTest, StatPushMapsKnownIdsOnly) {
    player::PlayerData player;
    EXPECT_TRUE(player.applyStat(player::PlayerStat::LEVEL, "31"));
    EXPECT_TRUE(player.applyStat(player::PlayerStat::NAME, "新名"));
    EXPECT_TRUE(player.applyStat(player::PlayerStat::VIP_LEVEL_UP, 250));
    EXPECT_FALSE(player.applyStat(player::PlayerStat::POTENTIAL, 5));
    EXPECT_FALSE(player.applyStat(99, 5));
    EXPECT_EQ(player.level, 31);
    EXPECT_EQ(player.name, "新名");
    EXPECT_EQ(player.vip_levelup_need, 250);
}

TEST(PlayerRecordsTest, PlayerHelpers) {
    sns::PlayerSimpleInfo info;
    info.sid = 2005;
    info.faces = "10000012,10000003";
    // Server 2005 is shown as 5 and server 3000 has no tag at all, which fits the remainder by
    // 1000: 5 for the first and 0 for the second.
    EXPECT_EQ(info.serverTag(), "[5区]");
    // The faces are one text of ids parted by commas; the first is the part before the first
    // comma, read as a number.
    EXPECT_EQ(info.firstFace(), 10000012);
    info.sid = 3000;
    EXPECT_EQ(info.serverTag(), "");

    spirit::SpiritMultiLearnRes multi;
    ASSERT_TRUE(multi.fromObject(
        Json::parse(R"({"spirit": [{"itemid": 26000029}, {"itemid": 26000005}, {"itemid": 26000030}]})")));
    // Of the three spirits learnt, 26000029 and 26000030 are left out and only the middle one is
    // kept. The spirit list of the record is the source; keptSpirits() gives a filtered view of
    // it.
    ASSERT_EQ(multi.keptSpirits().size(), 1u);
    EXPECT_EQ(multi.keptSpirits()[0].itemid, 26000005);

    sns::FriendInfoRes friends;
    ASSERT_TRUE(friends.fromObject(
        Json::parse(R"({"result": [{"server_id": 1, "player_id": 2}, {"server_id": 1, "player_id": 3}]})")));
    sns::FriendInfo again;
    again.server_id = 1;
    again.player_id = 2;
    again.level = 9;
    // A friend is known by server and player id together. Unlike a team member, a friend put again
    // does not keep the old place: the entry leaves index 0 and the new one stands last, at index
    // 1 with level 9.
    friends.putFriend(again);
    ASSERT_EQ(friends.result.size(), 2u);
    EXPECT_EQ(friends.result.value()[1].level, 9);
    sns::FriendRemoveInfo removed;
    removed.sid = 1;
    removed.pid = 3;
    // The removal names its ids sid and pid, which are matched with server_id and player_id of the
    // list. Player 3 goes and player 2 stays.
    friends.remove(removed);
    ASSERT_EQ(friends.result.size(), 1u);

    quest::QuestData quests;
    ASSERT_TRUE(quests.fromObject(Json::parse(R"({"chapters": [{"chapter": 1, "missions": [{"mission": 0}]}]})")));
    // Fatal, since the next lines call through the pointer. Chapter 1 is the first chapter,
    // whereas missions start at 0; a number that is not there gives null, so callers must check
    // before using the result.
    ASSERT_NE(quests.chapter(1), nullptr);
    EXPECT_NE(quests.chapter(1)->mission(0), nullptr);
    EXPECT_EQ(quests.chapter(1)->mission(1), nullptr);
    EXPECT_EQ(quests.chapter(0), nullptr);
    EXPECT_EQ(quests.chapter(2), nullptr);
}

}  // namespace
}  // namespace client::net::data
