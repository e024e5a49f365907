#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/Geometry.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::idea::activity::monthsign {

class MonthSignData;

// The month sign-in's calendar "连续签到": a button per day of the month, marked once signed,
// the month's counts and four streak-prize buttons. A tap signs today, re-signs an earlier day
// (free for the first seven re-signs, then for gold after asking) or claims a streak prize.
// Each reply of the month's state opens a new calendar over this one; this one keeps the
// player's own marks until it is closed.
class MonthSignWindow : public ui::components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui3_sign";
    static constexpr const char* TITLE = "连续签到";
    static constexpr std::uint32_t COLOR_PAST = 0xA0A0A0;
    static constexpr std::uint32_t COLOR_PRESENT = 0xC42E30;
    static constexpr std::uint32_t COLOR_FUTURE = 0xAF7D04;
    static constexpr int FREE_RESIGNS = 7;
    static constexpr int RESIGN_GOLD = 40;
    static constexpr int MAX_DAYS = 31;
    static constexpr int COLUMNS = 5;

    explicit MonthSignWindow(std::shared_ptr<MonthSignData> data);
    ~MonthSignWindow() override;

    void configUI() override;

    // The gold a re-sign costs after `pdaynum` re-signs this month: 0 while free, then
    // (pdaynum - 7 + 1) x 40.
    static int resignCost(int pdaynum);
    // Where day d's button lies from the calendar picture's top left (design pixels).
    static ui::kit::Point dayPlace(int day);
    // The left of tier button k in a window of this width (design pixels).
    static float tierX(int k, float windowWidth);
    static std::uint32_t dayColour(int day, int today);
    // The description line under the calendar.
    static std::string countsText(int num, int pdaynum);

    // The taps, as on the buttons.
    void tapDay(int day);
    void tapTier(int k);
    const std::array<int, 4>& tiers() const { return _tiers; }
    int num() const { return _num; }
    int pdaynum() const { return _pdaynum; }
    bool signedDay(int day) const;
    int dayCount() const { return static_cast<int>(_days.size()); }
    ui::components::KLButton* dayButton(int day) const;
    ui::components::KLButton* tierButton(int k) const;
    bool tierOpened(int k) const;

protected:
    void initialize() override;

private:
    void markSigned(int day);
    void resign(int day);

    std::shared_ptr<MonthSignData> _data;
    engine::codec::Json _signed;
    engine::codec::Json _claimed;
    std::array<int, 4> _tiers{};
    std::array<bool, 4> _opened{};
    int _num = 0;
    int _pdaynum = 0;
    int _today = 0;
    std::vector<engine::core::NodeRef<ui::components::KLButton>> _days;
    std::array<engine::core::NodeRef<ui::components::KLButton>, 4> _tierButtons;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::idea::activity::monthsign
