#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// The activity hub's ship maintenance: a daily streak of a plan of three, five or six days.
// It shows the plan's heading, one flag per day of the plan (the days done, the days to come,
// the last day's own flag), the maintenance button and the count of days done. The record
// lives in the data store; a cell asks for it only when none has come since the login. A tap
// while today's maintenance is done shows a notice and sends nothing; the button is never
// disabled, only its picture says so. A plan id without a row of the maintenance table shows
// the three-day heading and no flags.
class CanBaiCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::CANBAI_QUERY_RESULT> {
public:
    static constexpr const char* ATLAS = "ui_canbai";
    static constexpr const char* DONE_NOTICE = "您今天已经对船只进行了养护，请明天再来";
    static constexpr const char* DEFAULT_HEADING = "养护三天，小有收获";

    // The heading of a plan of that many days.
    static const char* heading(int planDays);
    // The flag picture of day i (from 0) of a plan of D days with d done.
    static const char* flagOf(int day, int planDays, int daysDone);

    CanBaiCell();
    ~CanBaiCell() override;

    // The page hands other keys through the hub cell's entry.
    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::CANBAI_QUERY_RESULT>,
                 const std::shared_ptr<net::data::huodong::CanBaiQueryResult>& res) override;
    bool can() const { return _can; }
    // The button's tap.
    void sign();

    engine::display::TextField* headingLine() const;
    engine::display::TextField* caption() const;
    components::KLButton* button() const;
    // The flags' picture names, in day order.
    const std::vector<std::string>& flags() const { return _flags; }

protected:
    void initialize() override;
    void drawUI() override;

private:
    void show(const net::data::huodong::CanBaiQueryResult& res);

    bool _can = false;
    std::vector<std::string> _flags;
    kit::Builder::Box _bar;
    engine::core::NodeRef<engine::display::TextField> _heading;
    engine::core::NodeRef<engine::display::TextField> _caption;
    engine::core::NodeRef<components::KLButton> _button;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _flagRow;
};

}  // namespace client::ui::displays::qiyu
