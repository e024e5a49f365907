#pragma once

#include <memory>

#include "client/ui/components/KLLayerPageListRender.h"

namespace client::net::data::huodong::lt {
class LTHuodongData;
class LTHuodongGainRes;
}  // namespace client::net::data::huodong::lt

namespace client::ui::displays::reward {

// One activity's page of the reward page: a prize page or the lottery. The reward page hands
// it the take answers and the updates of its own activity.
class RewardActivityPage : public components::KLLayerPageListRender {
public:
    using Activity = std::shared_ptr<net::data::huodong::lt::LTHuodongData>;
    using GainRes = std::shared_ptr<net::data::huodong::lt::LTHuodongGainRes>;

    explicit RewardActivityPage(bool canTouch = false) : KLLayerPageListRender(canTouch) {}

    // The activity shown.
    const Activity& data() const { return _activity; }
    // A new record of the same activity ("reward_update").
    virtual void onRewardUpdate(Activity activity) = 0;
    // A take answer for the activity ("rewardGetGain").
    virtual void onRewardGain(GainRes answer) = 0;

protected:
    Activity _activity;
};

}  // namespace client::ui::displays::reward
