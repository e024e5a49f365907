// The cash shop's article purchase of the game world over real HTTP: the count bought at the
// article's price (its discount when it has one) from the player's own gold into his own bag,
// and the purchases refused without taking anything.
#include "WorldFixture.h"

namespace {

using namespace worldtest;

class ShopWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        token = created("buyer1", "采购员")["token"];
    }
    Json buy(const std::string& who, int sn, int count) { return command(17, 3, who, {{"sn", sn}, {"count", count}}); }
    // The gold pushed in a batch, or -1.
    static int goldOf(const Json& batch) {
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("4")) value = p["data"]["4"];
        return value;
    }
    // The count of an item pushed in a batch, or -1.
    static int countOf(const Json& batch, long long itemId) {
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 7 && p["act"] == 3 && p["data"]["itemid"] == itemId) value = p["data"]["quantity"];
        return value;
    }
    static std::string hintOf(const Json& batch) {
        const Json* hint = find(batch, 10, 0);
        return batch.size() == 1 && hint ? (*hint)["message"].get<std::string>() : std::string();
    }
    std::string token;
};

TEST_F(ShopWorldTest, ArticlesAreBoughtByTheCountAtTheirPriceFromThePlayersOwnGold) {
    // Three meals at 5 gold from the new captain's 100.
    const Json first = buy(token, 104, 3);
    const Json* bought = find(first, 17, 3);
    ASSERT_NE(bought, nullptr) << first.dump();
    EXPECT_EQ(*bought, (Json{{"sn", 104}, {"count", 3}, {"itemid", 24000001}}));
    EXPECT_EQ(goldOf(first), 85);
    const int meals = countOf(first, 24000001);
    EXPECT_GE(meals, 3);
    // Two more land on the same bag entry; a discounted article costs its discount price.
    EXPECT_EQ(countOf(buy(token, 104, 2), 24000001), meals + 2);
    const Json discounted = buy(token, 103, 2);
    ASSERT_NE(find(discounted, 17, 3), nullptr) << discounted.dump();
    EXPECT_EQ(goldOf(discounted), 85 - 10 - 2 * 15);

    // Another captain's gold and bag are his own.
    const std::string other = created("buyer2", "水手长")["token"];
    const Json theirs = buy(other, 104, 1);
    EXPECT_EQ(goldOf(theirs), 95);
    EXPECT_EQ(countOf(theirs, 24000001), meals - 2);
}

TEST_F(ShopWorldTest, APurchaseTheGoldCannotPayOrOfNothingIsRefusedAndTakesNothing) {
    const struct {
        int sn, count;
        const char* hint;
    } refused[] = {
        {107, 3, "元宝不足！"},             // 150 gold of gems
        {104, 0, "该商品暂不出售"},         // a count of nothing
        {104, -2, "该商品暂不出售"},        // a negative count
        {999, 1, "该商品暂不出售"},         // no such article
        {201, 1, "VIP礼包请在礼包页购买"},  // a VIP box goes through its own purchase
    };
    for (const auto& r : refused) EXPECT_EQ(hintOf(buy(token, r.sn, r.count)), r.hint) << r.sn << " x " << r.count;
    // Nothing was taken: the gold still pays exactly twenty meals, and not one more.
    EXPECT_EQ(goldOf(buy(token, 104, 20)), 0);
    EXPECT_EQ(hintOf(buy(token, 104, 1)), "元宝不足！");
}

}  // namespace
