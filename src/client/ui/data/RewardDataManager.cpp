/*
 * Sends the queries and claims of the timed activities, passes their replies to the UI and hands
 * out the stored activity lists. The query and update replies go through sendDataToUI under
 * separate data types, and the list getters read the data centre under those same types. A claim
 * leaves its prizes in prizeArr, and its reply shows them from there, so the two calls are tied
 * together by that field.
 */
#include "client/ui/data/RewardDataManager.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::huodong::lt::LTHuodongData;
using net::data::huodong::lt::LTHuodongRes;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

// Copies each activity into an object of its own, so a caller may keep one after the stored record
// is sorted again or replaced. Changes made to a copy do not reach the record.
std::vector<RewardDataManager::Activity> shared(const std::vector<LTHuodongData>& activities) {
    std::vector<RewardDataManager::Activity> list;
    list.reserve(activities.size());
    for (const LTHuodongData& activity : activities) list.push_back(std::make_shared<LTHuodongData>(activity));
    return list;
}

}  // namespace

float RewardDataManager::pageHeight = 0;

RewardDataManager::RewardDataManager() = default;
RewardDataManager::~RewardDataManager() = default;

// True tells that the request was handed to a client, not that an answer has come.
bool RewardDataManager::requestLTQuery() {
    auto* client = commandClient("timed activities");
    if (client) client->modLTHuodong().requestLTQuery();
    return client != nullptr;
}

bool RewardDataManager::requestLTGain(int huodongId, int index,
                                      std::vector<net::data::huodong::lt::LTHuodongItem> prizes) {
    auto* client = commandClient("timed-activity take");
    // Checked before prizeArr is touched, so a claim that cannot be sent leaves the prizes of the
    // previous one in place.
    if (!client) return false;
    prizeArr = std::move(prizes);
    client->modLTHuodong().requestLTGain(huodongId, index);
    return true;
}

void RewardDataManager::requestLTGainNum() {
    if (auto* client = commandClient("prize count")) client->modLTHuodong().requestLTGainNum();
}

void RewardDataManager::onQueryResult(std::shared_ptr<LTHuodongRes> res) {
    hub().sendDataToUI(ClientDataType::REWARD_PAGE, std::move(res));
}

void RewardDataManager::onUpdateResult(std::shared_ptr<LTHuodongRes> res) {
    hub().sendDataToUI(ClientDataType::REWARD_UPDATE, std::move(res));
}

void RewardDataManager::onGainResult(std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes> res) {
    // The window shows what the entry said it gives; a lottery draw emptied the list first and
    // shows its own result.
    if (!prizeArr.empty()) {
        components::Loading::showLoading();
        showReceived(prizeArr);
    }
    // The check guards the forwarding only: the prizes above are shown for a null reply too.
    if (res) hub().sendDataToUI(ClientDataType::REWARD_GET_GAIN, std::move(res));
}

// Converts the prizes into the item form the window is opened with; only id and quantity are
// filled, the other fields keep their defaults.
void RewardDataManager::showReceived(const std::vector<net::data::huodong::lt::LTHuodongItem>& prizes) {
    std::vector<net::data::item::SimpleItemData> items;
    items.reserve(prizes.size());
    for (const auto& prize : prizes) {
        net::data::item::SimpleItemData item;
        item.itemid = prize.itemId;
        item.quantity = prize.num;
        items.push_back(std::move(item));
    }
    openWindow(BagDataManager::GAINED_ITEMS_WINDOW, items);
}

void RewardDataManager::onGainNum(const engine::codec::Json& count) {
    hub().sendDataToUI(ClientDataType::REWARD_ITEMS_UPDATE, std::make_shared<engine::codec::Json>(count));
}

// No value means that no list has been received, while an empty vector means one was received
// without activities; callers can tell the two apart.
std::optional<std::vector<RewardDataManager::Activity>> RewardDataManager::getRewardList() {
    const auto stored = hub().data().get(ClientDataType::REWARD_PAGE);
    if (!stored || !stored->huodongs.received()) return std::nullopt;
    auto& activities = stored->huodongs.value();
    // Sorts the stored record itself, lowest priority number first. Equal numbers keep their
    // order, so priorities 3, 1, 1 become 1, 1, 3 with the two 1s as they came.
    std::stable_sort(activities.begin(), activities.end(),
                     [](const LTHuodongData& a, const LTHuodongData& b) { return a.priority < b.priority; });
    return shared(activities);
}

// Unlike getRewardList, keeps the activities in the order received.
std::optional<std::vector<RewardDataManager::Activity>> RewardDataManager::getUpdateList() {
    const auto stored = hub().data().get(ClientDataType::REWARD_UPDATE);
    if (!stored || !stored->huodongs.received()) return std::nullopt;
    return shared(stored->huodongs.value());
}

// The result points into the activity, so it is valid only while the caller keeps that activity
// alive and its prizes unchanged. Null stands for a missing activity as well as for one without
// prizes.
const std::vector<net::data::huodong::lt::LTHuodongPrizes>* RewardDataManager::getRewardsWithData(
    const Activity& activity) {
    if (!activity || activity->prizes.empty()) return nullptr;
    return &activity->prizes.value();
}

}  // namespace client::ui::data
