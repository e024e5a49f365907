/*
 * Checks the shop family's records in two ways: field by field against the fixture's own
 * expectations, and through the helper methods that callers use on decoded records. The helper
 * tests decode a named case first and then query the record, with ASSERT guarding each step that a
 * later dereference depends on.
 */
#include "RecordCheck.h"
#include "ReplyFixture.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/mystery/MysteryData.h"

#include <gtest/gtest.h>

namespace client::net::data {
namespace {

using testing_fixtures::recordType;

TEST(ShopRecordsTest, FixturesDecodeFieldByField) {
    // The names given here must equal the "record" texts in the fixture, since they are the keys
    // by which the factory is found.
    testing_fixtures::checkFamilyFixture(
        "shop",
        {recordType<cashshop::RecruitRes>("RecruitRes"), recordType<cashshop::RecruitInfoRes>("RecruitInfoRes"),
         recordType<cashshop::BuyItemRes>("BuyItemRes"), recordType<mystery::MysteryData>("MysteryData"),
         recordType<canjuan::CanjuanBag>("CanjuanBag"), recordType<canjuan::CanjuanSkill>("CanjuanSkill"),
         recordType<canjuan::CanjuanOwnerList>("CanjuanOwnerList"),
         recordType<canjuan::CanjuanMergeRes>("CanjuanMergeRes"), recordType<canjuan::CanjuanRobRes>("CanjuanRobRes")});
}

TEST(ShopRecordsTest, RecruitRoleExistsOnlyWhenSent) {
    const testing_fixtures::ReplyFixture fixture("shop");
    cashshop::RecruitRes with;
    ASSERT_TRUE(with.fromObject(fixture.data("RecruitRes_withRole")));
    ASSERT_TRUE(with.role.has_value());
    EXPECT_EQ(with.role->total_attr.hp, 900);
    EXPECT_TRUE(with.bonus.hasRoll());
    // wonItem() returns a pointer that is null when there is no roll, so it is asserted before the
    // quantity is read.
    ASSERT_NE(with.bonus.wonItem(), nullptr);
    EXPECT_EQ(with.bonus.wonItem()->quantity, 10);

    cashshop::RecruitRes without;
    ASSERT_TRUE(without.fromObject(fixture.data("RecruitRes_withoutRole")));
    EXPECT_FALSE(without.role.has_value());
    EXPECT_FALSE(without.bonus.hasRoll());
    EXPECT_EQ(without.bonus.wonItem(), nullptr);

    cashshop::RecruitRes nulled;
    // An explicit null counts as an absent role, not as a decoding error, and the fields beside it
    // are still read: item_id becomes 3.
    ASSERT_TRUE(nulled.fromObject(engine::codec::Json::parse(R"({"role": null, "item_id": 3})")));
    EXPECT_FALSE(nulled.role.has_value());
    EXPECT_EQ(nulled.item_id, 3);
}

TEST(ShopRecordsTest, ShopAndFragmentHelpers) {
    const testing_fixtures::ReplyFixture fixture("shop");
    cashshop::RecruitInfoRes cells;
    ASSERT_TRUE(cells.fromObject(fixture.data("RecruitInfoRes")));
    ASSERT_NE(cells.cell(1), nullptr);
    EXPECT_EQ(cells.cell(1)->free_limit, 5);
    EXPECT_EQ(cells.cell(4), nullptr);

    mystery::MysteryData shop;
    ASSERT_TRUE(shop.fromObject(fixture.data("MysteryData")));
    EXPECT_TRUE(shop.goods.value()[0].canExchange());
    EXPECT_FALSE(shop.goods.value()[1].canExchange());

    canjuan::CanjuanBag bag;
    ASSERT_TRUE(bag.fromObject(fixture.data("CanjuanBag")));
    EXPECT_EQ(bag.skills.value()[0].canjuan.value()[0].fragmentNumber(), 1);
    EXPECT_EQ(bag.skills.value()[0].canjuan.value()[1].fragmentNumber(), 2);
    // putSkill works by skill_id. 21030002 is new to the bag and lands at index 1; 21030001 is
    // already there, so its count becomes 2 at index 0 and the size ends at 2, not 3.
    canjuan::CanjuanSkill fresh;
    fresh.skill_id = 21030002;
    bag.putSkill(fresh);
    canjuan::CanjuanSkill merged;
    merged.skill_id = 21030001;
    merged.skill_count = 2;
    bag.putSkill(merged);
    ASSERT_EQ(bag.skills.size(), 2u);
    EXPECT_EQ(bag.skills.value()[0].skill_count, 2);
    EXPECT_EQ(bag.skills.value()[1].skill_id, 21030002);

    canjuan::CanjuanOwnerList owners;
    ASSERT_TRUE(owners.fromObject(fixture.data("CanjuanOwnerList")));
    ASSERT_EQ(owners.offered().size(), 3u);
    EXPECT_EQ(owners.offered()[2].pid, 3);
    // A list that was never decoded offers nothing, so callers can loop over offered() without
    // checking first.
    EXPECT_TRUE(canjuan::CanjuanOwnerList().offered().empty());

    canjuan::CanjuanRobRes rob;
    ASSERT_TRUE(rob.fromObject(fixture.data("CanjuanRobRes")));
    EXPECT_TRUE(rob.tookFragment());
}

}  // namespace
}  // namespace client::net::data
