#pragma once

#include <memory>
#include <string>
#include <variant>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/qiyu/XueZhanView.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::displays::qiyu {

namespace keys = game::dataCenter;

// The blood battle's cell of page "09": one view at a time, the view of the last blood-battle
// reply it was given (the index, a gate, the head-start choice, a node-buff offer or a node
// prize). A new reply replaces the view; scrolling away drops the view and keeps the reply.
// Built with no reply, it asks for the run's current step, once per build. Each time it becomes
// the shown page it shows a ranking prize the blood battle holds.
class XueZhanCell : public kit::HubCell,
                    public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_INDEX>,
                    public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_GATE_INFO>,
                    public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                    public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                    public kit::TakesKey<keys::ClientDataType::XUE_ZHAN_NODE_PRIZE> {
public:
    static constexpr const char* ATLAS = "ui_xuezhan";

    XueZhanCell();
    ~XueZhanCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_INDEX>,
                 const std::shared_ptr<net::data::battle::BattleOpenInfo>& record) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_GATE_INFO>,
                 const std::shared_ptr<net::data::battle::BattleGateInfo>& record) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER>,
                 const std::shared_ptr<net::data::battle::BattleYestodayBuff>& record) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_NODE_BUFFER>,
                 const std::shared_ptr<net::data::battle::BattleNodeBuff>& record) override;
    void setData(kit::From<keys::ClientDataType::XUE_ZHAN_NODE_PRIZE>,
                 const std::shared_ptr<net::data::battle::BattleNodePrize>& record) override;
    void onPageShown() override;

    // The view on show, or null.
    XueZhanView* currentView() const { return _currentPage.get(); }

protected:
    void drawUI() override;

private:
    using Record = std::variant<
        std::monostate, std::shared_ptr<net::data::battle::BattleOpenInfo>,
        std::shared_ptr<net::data::battle::BattleGateInfo>, std::shared_ptr<net::data::battle::BattleYestodayBuff>,
        std::shared_ptr<net::data::battle::BattleNodeBuff>, std::shared_ptr<net::data::battle::BattleNodePrize>>;
    void hold(Record record);

    Record _data;
    engine::core::NodeRef<XueZhanView> _currentPage;
};

}  // namespace client::ui::displays::qiyu
