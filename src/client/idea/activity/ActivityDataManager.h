#pragma once

#include <functional>
#include <memory>

#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"

namespace client::idea::activity::monthsign {
class MonthSignData;
}  // namespace client::idea::activity::monthsign
namespace client::net::data::item {
class LibaoData;
}  // namespace client::net::data::item
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::idea::activity {

// The month sign-in's requests for the screens, and the windows its replies open: a new
// calendar for every month state, in place of the calendar already open (each sign's reply
// brings the month anew; the old calendar would stay beneath with its old marks), and the
// items-received window for the items a sign brought. Keeps no state of the month; one
// instance per session (data().manager<ActivityDataManager>(), registered by the month sign-in feature).
class ActivityDataManager {
public:
    using Window = std::unique_ptr<ui::components::VJBaseControl>;

    // The month sign-in calendar (its row is in the window table).
    static constexpr ui::kit::OpenKey<std::shared_ptr<monthsign::MonthSignData>> MONTH_SIGN_WINDOW{"MONTH_SIGN_WINDOW"};
    // The calendar open now, if any.
    ui::components::VJBaseControl* monthWindow() const;

    void requestOpen();
    // "normal", "past" with pday, or "reward" with rtype.
    void requestSign(const std::string& type, const engine::codec::Json& data = engine::codec::Json());
    void openMonthSign(std::shared_ptr<monthsign::MonthSignData> data);
    // Declared for sign results, which no reply carries.
    void signResult(const engine::codec::Json& data);
    void gainGoods(std::shared_ptr<net::data::item::LibaoData> data);

private:
    engine::core::NodeRef<ui::components::VJBaseControl> _monthWindow;
};

}  // namespace client::idea::activity
