// The timed-activity rewards: the stored activities in priority order, the items-received
// window built from the take in flight, and the deliveries of every module-37 answer.
#include "client/ui/data/RewardDataManager.h"

#include "../UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::huodong::lt::LTHuodongGainRes;
using client::net::data::huodong::lt::LTHuodongItem;
using client::net::data::huodong::lt::LTHuodongRes;
using client::ui::components::KLPopUpManager;
using client::ui::data::RewardDataManager;
using client::ui::displays::bag::LiBaoInfoWindow;
using Json = engine::codec::Json;

// Works on the shared data center of the game handle, so the records and the take's items stay in
// place between the steps of a test, and the steps depend on their order.
class RewardDataManagerTest : public uitest::UiFixture {
protected:
    // The items-received window on the pop-up layer, or null.
    static LiBaoInfoWindow* received() { return KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>(); }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static RewardDataManager& rewards() { return data().manager<RewardDataManager>(); }
    // Wraps the list in a decoded record, so an empty array gives a record that has a list with
    // nothing in it. A record built without decoding has no list at all, and the tests treat the
    // two differently.
    static std::shared_ptr<LTHuodongRes> activities(const Json& list) {
        auto res = std::make_shared<LTHuodongRes>();
        res->fromObject({{"huodongs", list}});
        return res;
    }
    static LTHuodongItem item(int id, int num) {
        LTHuodongItem i;
        i.itemId = id;
        i.num = num;
        return i;
    }
};

TEST_F(RewardDataManagerTest, ActivitiesComeInPriorityOrderAsNumbersAndStaySortedInTheStore) {
    EXPECT_FALSE(RewardDataManager::getRewardList()) << "nothing stored yet";
    // The priorities 10, 2 and 1 tell numbers from texts: as numbers they give 9, 8, 7, while as
    // texts "10" would sort before "2" and give 9, 7, 8.
    rewards().onQueryResult(activities(Json::array({{{"id", 7}, {"priority", 10}},
                                                    {{"id", 8}, {"priority", 2}},
                                                    {{"id", 9}, {"priority", 1}, {"title", "转盘"}}})));
    const auto list = RewardDataManager::getRewardList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->id, 9);
    EXPECT_EQ((*list)[1]->id, 8);
    EXPECT_EQ((*list)[2]->id, 7);
    EXPECT_EQ((*list)[0]->title, "转盘");
    // Reads the record itself and not the returned list, as the sort must have reordered the
    // stored activities too.
    EXPECT_EQ(data().get(ClientDataType::REWARD_PAGE)->huodongs.value()[0].id, 9) << "sorted in place";

    rewards().onQueryResult(activities(Json::array()));
    ASSERT_TRUE(RewardDataManager::getRewardList());
    EXPECT_TRUE(RewardDataManager::getRewardList()->empty()) << "an empty list is an empty vector";
    rewards().onQueryResult(std::make_shared<LTHuodongRes>());
    EXPECT_FALSE(RewardDataManager::getRewardList()) << "a record without a list gives none";

    EXPECT_FALSE(RewardDataManager::getUpdateList());
    // These activities carry no priority, and their order 3, 1 would change if the update were
    // sorted by id.
    rewards().onUpdateResult(activities(Json::array({{{"id", 3}}, {{"id", 1}}})));
    ASSERT_TRUE(RewardDataManager::getUpdateList());
    EXPECT_EQ((*RewardDataManager::getUpdateList())[0]->id, 3) << "an update keeps its order";

    // Both a null activity and one without entries give null, so a caller has one value to test
    // for.
    EXPECT_EQ(RewardDataManager::getRewardsWithData(nullptr), nullptr);
    EXPECT_EQ(RewardDataManager::getRewardsWithData((*RewardDataManager::getUpdateList())[0]), nullptr)
        << "no entries: none";
}

TEST_F(RewardDataManagerTest, AClaimShowsWhatItsEntryGivesAndADrawShowsNothingButBothAreDelivered) {
    // The items are set before the answer arrives, because the answer names just an id and the
    // window takes its contents from here.
    rewards().prizeArr = {item(-1, 100), item(24000001, 2)};
    auto answer = std::make_shared<LTHuodongGainRes>();
    answer->id = 4;
    rewards().onGainResult(answer);
    LiBaoInfoWindow* window = received();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->items().size(), 2u);
    EXPECT_EQ(window->items()[0].itemid, -1);
    EXPECT_EQ(window->items()[0].quantity, 100);
    EXPECT_EQ(window->items()[1].itemid, 24000001);
    EXPECT_EQ(window->items()[1].quantity, 2);
    EXPECT_EQ(window->winType(), "bag");
    // The window has to go before the second half, where finding one would be read as opened by
    // the draw.
    KLPopUpManager::removePopUp(*window, true);
    // The comparison is of pointers: the very answer that came in is stored, not a copy.
    EXPECT_EQ(data().get(ClientDataType::REWARD_GET_GAIN), answer);
    EXPECT_EQ(rewards().prizeArr.size(), 2u) << "the manager never clears the take's items";

    // An empty item list is what makes the next answer count as a draw, so no window opens while
    // the answer is still delivered.
    rewards().prizeArr.clear();
    auto draw = std::make_shared<LTHuodongGainRes>();
    draw->id = 5;
    rewards().onGainResult(draw);
    EXPECT_EQ(received(), nullptr) << "a draw opens no window here";
    EXPECT_EQ(data().get(ClientDataType::REWARD_GET_GAIN), draw);

    rewards().onGainNum({{"num", 0}, {"open", 1}});
    // The record must exist before its field is read on the next line.
    ASSERT_NE(data().get(ClientDataType::REWARD_ITEMS_UPDATE), nullptr);
    EXPECT_EQ((*data().get(ClientDataType::REWARD_ITEMS_UPDATE))["num"], 0) << "a zero count is delivered too";
}

}  // namespace
