#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/data/huodong/lt/LTHuodongItem.h"
#include "engine/codec/Json.h"

namespace client::net::data::huodong::lt {
class LTHuodongData;
class LTHuodongGainRes;
class LTHuodongPrizes;
class LTHuodongRes;
}  // namespace client::net::data::huodong::lt

namespace client::ui::data {

// The timed activities with rewards (module 37): their replies become the reward page's UI
// data keys, a claim's answer opens the items-received window with what the claim gives, and
// the reward page reads the stored activities in priority order. Holds, for the prize pages,
// the prize items of the take in flight and the prize list's scroll position at the last take.
// The timed activities feature's manager (data().manager<RewardDataManager>()).
class RewardDataManager {
public:
    using Activity = std::shared_ptr<net::data::huodong::lt::LTHuodongData>;

    RewardDataManager();
    ~RewardDataManager();
    RewardDataManager(const RewardDataManager&) = delete;
    RewardDataManager& operator=(const RewardDataManager&) = delete;

    // The prize items of the take in flight; the lottery empties it before a draw.
    std::vector<net::data::huodong::lt::LTHuodongItem> prizeArr;
    // The prize list's vertical scroll position at the last take, one for every activity.
    float scrollPos = 0;
    // The height (design pixels) one activity page has, set by the reward page.
    static float pageHeight;

    // The activities with their entries, the timed-activity list's reply. False, with a trace,
    // before a server is entered: nothing is sent.
    bool requestLTQuery();
    // Takes an entry of an activity (index 0 of a lottery is a draw). `prizes` are what the
    // entry says it gives: the answer opens the items-received window with them; a draw gives
    // none and shows its own result. False, and the take's items unchanged, when nothing is sent.
    bool requestLTGain(int huodongId, int index, std::vector<net::data::huodong::lt::LTHuodongItem> prizes = {});
    // How many prizes wait to be taken, for the home page's badge.
    void requestLTGainNum();

    // Replies of module 37, from its listener.
    void onQueryResult(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> res);
    void onUpdateResult(std::shared_ptr<net::data::huodong::lt::LTHuodongRes> res);
    void onGainResult(std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes> res);
    void onGainNum(const engine::codec::Json& count);

    // The stored query answer's activities, sorted in place by priority (as numbers); none
    // when nothing is stored. Each activity is shared by the header cell and the page that
    // show it.
    static std::optional<std::vector<Activity>> getRewardList();
    // The activities of the stored update, in their order; none when nothing is stored.
    static std::optional<std::vector<Activity>> getUpdateList();
    // The activity's entries as delivered; none for a null activity or one without entries.
    static const std::vector<net::data::huodong::lt::LTHuodongPrizes>* getRewardsWithData(const Activity& activity);
    // Opens the items-received window with these prizes.
    static void showReceived(const std::vector<net::data::huodong::lt::LTHuodongItem>& prizes);
};

}  // namespace client::ui::data
