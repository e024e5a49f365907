#pragma once

#include <memory>
#include <string>

#include "client/net/data/huodong/lt/LTHuodongPrizes.h"
#include "client/ui/displays/reward/RewardActivityPage.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/StepCountdown.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace client::ui::kit {
class Builder;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::reward {

// The page of a timed activity that is not a lottery: its title, the live countdown of its
// time left, its introduction and the list of its claim and exchange entries. A take sends the
// entry's index; the entries change only when the activity's update comes, which rebuilds
// the page where its list stood at the take.
class RewardCell : public RewardActivityPage {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr const char* ATLAS = "ui3_reward_page";
    static constexpr const char* EXCHANGE_TITLE = "提示";
    static constexpr const char* EXCHANGE_TEXT = "您是否确定进行兑换？";

    explicit RewardCell(Atlas atlas);
    ~RewardCell() override;

    // The activity to show ("rewardPage").
    void setActivity(Activity activity);
    void onRewardUpdate(Activity activity) override;
    void onRewardGain(GainRes) override {}
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    // "活动倒计时：<font color='#ff0000'>1天1小时1分钟1秒</font>", or the expired line.
    static std::string countdownText(double seconds);
    engine::display::TextField* countdownLine() const;
    kit::List<net::data::huodong::lt::LTHuodongPrizes>* entryList() const;
    bool counting() const { return _countdown.running(); }
    // A take, as its button's tap.
    void take(const net::data::huodong::lt::LTHuodongPrizes& entry);

private:
    void updateUI();
    void createBagList(const kit::Builder& page, const kit::Box& box);
    void showTime(double seconds);
    void send(const net::data::huodong::lt::LTHuodongPrizes& entry);

    Atlas _atlas;
    bool _shown = false;
    engine::core::NodeRef<engine::display::TextField> _timeLine;
    engine::core::NodeRef<kit::List<net::data::huodong::lt::LTHuodongPrizes>> _list;
    kit::StepCountdown _countdown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::reward
