#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/CzylDataManager.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::chongzhiyouli {

// The recharge rebate "限时大奖": the activity's dates and the gold recharged during it under
// a header strip, and one row per tier, rebuilt from the rebate data after every claim.
class ChongZhiYouLiPopWindow : public components::KLPopupWindow, public data::ICzylPop {
public:
    using Row = data::CzylDataManager::PrizeDataInfo;

    static constexpr const char* ATLAS = "ui_xianshidajiang";
    static constexpr const char* TITLE = "限时大奖";
    static constexpr const char* HEADER = "累计充值奖励，宝物多多哦！";
    static constexpr float ROW_HEIGHT = 170;
    static constexpr float HEIGHT = 860;

    ChongZhiYouLiPopWindow();
    ~ChongZhiYouLiPopWindow() override;

    void configUI() override;
    // New rows from the rebate data, keeping the scroll position.
    void updateListData() override;
    // Closes the window unless it is gone already.
    void close() override;
    void dispose() override;

    // The time line: "在" + begin + "-" + end + "期间，累计充值".
    static std::string timeLine(const Row& time);
    // The tier rows of the manager's list (the title, time and closing rows dropped).
    static std::vector<Row> tierRows(const std::vector<Row>& all);

    // Lets one claim of a tier through a second; false while the tier's last claim is younger.
    bool takeClaim(const std::string& type, int index);

    kit::List<Row>* list() const;
    std::string timeShown() const;
    std::string sumShown() const;

private:
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<engine::display::TextField> _time;
    engine::core::NodeRef<components::KLIconLabel> _sum;
    // When each tier's last claim went out (the app's clock, ms).
    std::map<std::pair<std::string, int>, int> _sent;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhiyouli
