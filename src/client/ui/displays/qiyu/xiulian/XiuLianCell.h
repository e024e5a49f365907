#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Sprite;
}  // namespace engine::display

namespace client::ui::displays::qiyu::xiulian {

class XiuLianPane;
class XiuLianStartPane;

// Closed-door cultivation, a page of the activity hub: the start pane while no member is in
// retreat, the progress pane while one is (in progress, then complete), and the result window
// when a retreat has just been ended. Its state follows the records of the retreat the hub
// page hands it: the server's state, the end of a retreat, and the member the crew picker
// picked, whose retreat it starts.
class XiuLianCell : public kit::HubCell,
                    public kit::TakesKey<game::dataCenter::ClientDataType::XIULIAN_OPEN>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::XIULIAN_RESULT>,
                    public kit::TakesKey<game::dataCenter::ClientDataType::XIULIAN_SELECT_ROLE> {
public:
    static constexpr const char* ATLAS = "ui2_xiulian";
    static constexpr int XIULIAN_START = 0;
    static constexpr int XIULIAN_ZHONG = 1;
    static constexpr int XIULIAN_COMPLETE = 2;
    static constexpr int XIULIAN_RESULT = 3;
    static constexpr const char* HELP_TITLE = "闭关修炼说明";

    // The state a record leads to: the end of a retreat 3; no member and no time 0; a member
    // with time left 1, without 2; anything else keeps the state it was in.
    static int stateOf(bool result, int roleId, int delay, int previous);
    static std::string helpText();

    XiuLianCell();
    ~XiuLianCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::XIULIAN_OPEN>,
                 const std::shared_ptr<net::data::player::RoleBiguanRes>& state) override;
    void setData(kit::From<game::dataCenter::ClientDataType::XIULIAN_RESULT>,
                 const std::shared_ptr<net::data::player::RoleBiguanRes>& result) override;
    void setData(kit::From<game::dataCenter::ClientDataType::XIULIAN_SELECT_ROLE>,
                 const std::shared_ptr<net::data::player::RoleBiguanRes>& pick) override;

    int state() const { return _state; }
    XiuLianPane* progressPane() const;
    XiuLianStartPane* startPane() const;
    // The hub asks for the retreat each time this page is shown.
    void onPageShown() override;
    void openHelp();
    void dispose() override;

protected:
    void initialize() override;
    void drawUI() override;

private:
    enum class From { STATE, RESULT, PICK };
    void take(From from, const std::shared_ptr<net::data::player::RoleBiguanRes>& record);
    void showState();
    void dropPanes();

    std::shared_ptr<net::data::player::RoleBiguanRes> _record;
    int _state = XIULIAN_START;
    kit::Box _bg{};
    // The panes' layer, under the help button.
    engine::core::NodeRef<engine::display::Sprite> _panes;
    engine::core::NodeRef<XiuLianPane> _progress;
    engine::core::NodeRef<XiuLianStartPane> _start;
};

}  // namespace client::ui::displays::qiyu::xiulian
