// The reward page on a claim activity, on its exchange activity and on the lottery, with the
// world's kinds of entries: ready, not yet open, taken, several takes left.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/displays/reward/RewardPage.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using engine::codec::Json;

// Internal linkage through the unnamed namespace lets other gallery files define a hub() of their
// own in the same gallery namespace without a clash at link time.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// One id and amount pair, the shape shared by prizes, exchange costs and the lottery ring, so
// item(-2, 50000) becomes {"itemId": -2, "num": 50000}.
Json item(int id, int num) { return {{"itemId", id}, {"num", num}}; }

// Builds the whole reply anew for each screen. readyOn picks the one activity whose prizeNum is 1:
// 0 for the claims, 1 for the exchanges, 2 for the lottery. Another value would leave all three at
// 0, and nothing would be marked as ready.
std::shared_ptr<client::net::data::huodong::lt::LTHuodongRes> activities(int readyOn) {
    // The three entries differ in state and canGainNum together: 1 with 3 takes left, 2 with none
    // left, and 0 with one take that is not open yet. The remaining time is 259200000 + 3723000 =
    // 262923000, which in milliseconds is 3 days, 1 hour, 2 minutes and 3 seconds, so every part
    // of a countdown is non-zero.
    const Json claims = {
        {"id", 1},
        {"title", "开服豪礼"},
        {"priority", 1},
        {"remainTime", 3 * 86400000.0 + 3723000},
        {"prizeNum", readyOn == 0 ? 1 : 0},
        {"desc", "活动期间船长等级达到要求即可领取丰厚奖励。"},
        {"prizes", Json::array({{{"index", 1},
                                 {"prizeType", "prize"},
                                 {"state", 1},
                                 {"canGainNum", 3},
                                 {"desc", "每日出航补给"},
                                 {"prize", Json::array({item(-1, 100), item(-2, 50000), item(24000001, 2)})}},
                                {{"index", 2},
                                 {"prizeType", "prize"},
                                 {"state", 2},
                                 {"canGainNum", 0},
                                 {"desc", "船长等级达到1级"},
                                 {"prize", Json::array({item(22010001, 1)})}},
                                {{"index", 3},
                                 {"prizeType", "prize"},
                                 {"state", 0},
                                 {"canGainNum", 1},
                                 {"desc", "船长等级达到10级"},
                                 {"prize", Json::array({item(27010001, 2), item(23000002, 1)})}}})}};
    // An exchange entry carries a cost list beside its prize list, which the claim entries lack.
    // The remaining time of 0 covers an activity without a running countdown value.
    const Json exchanges = {{"id", 2},
                            {"title", "物资兑换"},
                            {"priority", 2},
                            {"remainTime", 0},
                            {"prizeNum", readyOn == 1 ? 1 : 0},
                            {"desc", "用银币兑换航海物资。"},
                            {"prizes", Json::array({{{"index", 1},
                                                     {"prizeType", "exchange"},
                                                     {"state", 1},
                                                     {"canGainNum", 5},
                                                     {"desc", "银币换烤肉"},
                                                     {"cost", Json::array({item(-2, 20000)})},
                                                     {"prize", Json::array({item(24000001, 1)})}},
                                                    {{"index", 2},
                                                     {"prizeType", "exchange"},
                                                     {"state", 2},
                                                     {"canGainNum", 0},
                                                     {"desc", "元宝换钥匙"},
                                                     {"cost", Json::array({item(-1, 20)})},
                                                     {"prize", Json::array({item(25000001, 1)})}}})}};
    Json ring = Json::array();
    // The order of the ids is the order of the ring's eight entries. Only -2 gets an amount of
    // 20000; the others get 1.
    for (int id : {-1, -2, 24000001, 24000002, 25000001, 27010001, 24000003, 23000001})
        ring.push_back(item(id, id == -2 ? 20000 : 1));
    // The lottery has a single entry, with index 0, and the whole ring is that entry's prize list.
    // It is also the only activity here with a msg list.
    const Json lottery = {
        {"id", 3},
        {"title", "幸运转盘"},
        {"priority", 3},
        {"remainTime", 86400000.0},
        {"prizeNum", readyOn == 2 ? 1 : 0},
        {"desc", "每天可免费抽奖，奖品由转盘决定。"},
        {"msg", Json::array({"船长们好运连连！", "大奖等你来拿！", "转盘每天都有免费次数。", "祝各位船长一路顺风！"})},
        {"prizes", Json::array({{{"index", 0},
                                 {"prizeType", "random"},
                                 {"state", 1},
                                 {"canGainNum", 5},
                                 {"desc", "免费抽奖"},
                                 {"prize", ring}}})}};
    auto res = std::make_shared<client::net::data::huodong::lt::LTHuodongRes>();
    // The list order (lottery, claims, exchanges) differs on purpose from the priorities 3, 1, 2,
    // so the input does not arrive already sorted by priority.
    res->fromObject({{"huodongs", Json::array({lottery, claims, exchanges})}});
    return res;
}

// Stores a fresh level 12 player; each screen calls this before it opens the page.
void player() {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->level = 12;
    hub().data().initPlayerData(record);
}

// The page opens on the first activity with something ready.
GALLERY_SCREEN(RewardPage, claims) {
    player();
    showPage("0901");
    // The reply goes out after showPage, so that the page is already there to receive it. The
    // argument 0 makes the claims the ready activity.
    hub().sendDataToUI(ClientDataType::REWARD_PAGE, activities(0));
    settleFrames();
}

GALLERY_SCREEN(RewardPage, exchanges) {
    player();
    showPage("0901");
    // The states of the entries stay the same as in the other screens; only prizeNum moves to the
    // exchanges, and that alone has to bring up this activity.
    hub().sendDataToUI(ClientDataType::REWARD_PAGE, activities(1));
    settleFrames();
}

GALLERY_SCREEN(RewardPage, lottery) {
    player();
    showPage("0901");
    // The lottery comes first in the list but has the highest priority number, and here it is the
    // one with prizeNum 1.
    hub().sendDataToUI(ClientDataType::REWARD_PAGE, activities(2));
    settleFrames();
}

}  // namespace
}  // namespace gallery
