#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/net/data/cashshop/RecruitInfo.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::store {

// One recruit tier of the shop's recruit tab: its picture, caption and aptitude marks, today's
// free recruits or the countdown to the next free one, the gold price, and the recruit button.
// The server decides whether a recruit is free; the cell only decides whether to test the gold
// first.
class GetPartnerCell : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    using RecruitInfo = net::data::cashshop::RecruitInfo;

    enum class State { Waiting, UsedUp, Countdown, Free };

    static constexpr const char* USED_UP = "今日免费次数已用完";
    static constexpr const char* AFTER = "后免费";
    // Only this daily limit counts as used up; other tiers count down or stay free.
    static constexpr int USED_UP_LIMIT = 5;
    static constexpr int GUARD_MS = 2000;
    static constexpr int GUIDE_STEP = 5;
    static constexpr int GUIDE_TEXT = 4;
    // The cell's size before its background exists.
    static constexpr float WIDTH = 202;
    static constexpr float HEIGHT = 554;

    GetPartnerCell(int tier, Atlas atlas);
    ~GetPartnerCell() override;

    // Draws the record's state; null is ignored.
    void setData(const RecruitInfo* info);
    void stopTimer();
    // The tutorial's pointer on the recruit button when its step is due (tier 3 only); the
    // offset is the view's parent's position, stage pixels.
    void showGuide(float parentX, float parentY);

    // The state a record gives.
    static State stateOf(const RecruitInfo& info);
    // "今日" + count + "/" + limit + "次免费机会".
    static std::string freeText(const RecruitInfo& info);
    // The countdown's text for the seconds left: "HH:MM:SS后免费".
    static std::string countdownText(int seconds);

    void onRecruit();
    State state() const { return _state; }
    int tier() const { return _tier; }
    int remaining() const { return _remaining; }
    std::string text() const;
    bool priceShown() const;
    std::string priceText() const;
    bool firstRefreshShown() const;
    bool tenRecruitShown() const;
    components::KLButton* recruitButton() const { return _button.get(); }

private:
    void build();
    void step();
    void setText(const std::string& text);
    void showPrice(bool shown);
    void setBadge(engine::core::NodeRef<engine::display::Image>& badge, bool shown);
    void recruit();

    int _tier;
    Atlas _atlas;
    State _state = State::Waiting;
    std::optional<RecruitInfo> _info;
    int _remaining = 0;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::NodeRef<components::KLIconLabel> _price;
    engine::core::NodeRef<engine::display::Image> _firstRefresh;
    engine::core::NodeRef<engine::display::Image> _tenRecruit;
    engine::core::NodeRef<components::KLButton> _button;
    kit::PageTimer _guard;
    engine::core::Connection _countdown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::store
