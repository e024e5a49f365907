#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// The activity hub's meal: twice a day the cook serves a meal that gives back 10 stamina, at
// noon (12 to 13 o'clock) and at dusk (18 to 19), each once and only within its hour (the hour
// of the record's server time in the device's time zone). It shows the cook with a speech
// bubble, the banner, the state of both meals and, while a meal is served, the eat button.
// The states follow the record, not the clock: a new record (the eat reply, or the query the
// cell sends when drawn without one) redraws them. The eat button is disabled while an eat is
// out, and the stamina notice shows once a reply has the meal eaten.
class LaMianCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::LA_MIAN_DATA> {
public:
    static constexpr const char* ATLAS = "ui_lamian";
    static constexpr const char* COOK_SERVING = "cook_serving";
    static constexpr const char* COOK_WAITING = "cook_waiting";
    static constexpr const char* EAT_NOTICE = "恢复10点体力~";
    static constexpr const char* GREETING = "船长，开饭啦！这是我压箱底的独门秘制烤肉，趁热吃一份，马上恢复10点体力！";
    static constexpr const char* HOURS_SPEECH =
        "喂,船长我说过很多次了吧.我只有中午12-13时,下午18-19时提供料理的.即便是船长也要遵守规矩吧!";

    // A meal's state at an hour: 0 not yet, 1 served, 2 eaten while served, 3 missed, 4 eaten.
    static int getTimeStatus(int hour, int start, int end, bool eaten);
    // "没到时间", "可以开吃啦", "吃过了", "时间过了", "吃过了".
    static const char* statusText(int status);
    static std::uint32_t statusColor(int status);

    LaMianCell();
    ~LaMianCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::LA_MIAN_DATA>,
                 const std::shared_ptr<net::data::huodong::ChiJiRes>& res) override;
    const std::shared_ptr<net::data::huodong::ChiJiRes>& record() const { return _res; }
    components::KLButton* eatButton() const;
    engine::display::TextField* noonLabel() const;
    engine::display::TextField* duskLabel() const;
    engine::display::TextField* speech() const;
    // The banner's picture name ("timed" while served, else "timing"); empty before a record.
    const std::string& banner() const { return _banner; }
    // The eat button's tap.
    void eat();

protected:
    void drawUI() override;

private:
    std::shared_ptr<net::data::huodong::ChiJiRes> _res;
    // The meal of the eat that is out, or none.
    int _eating = -1;
    std::string _banner;
    engine::core::NodeRef<components::KLButton> _eat;
    engine::core::NodeRef<engine::display::TextField> _noon;
    engine::core::NodeRef<engine::display::TextField> _dusk;
    engine::core::NodeRef<engine::display::TextField> _speech;
};

}  // namespace client::ui::displays::qiyu
