#pragma once

#include <string>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/chongzhi/ChongZhiRoad.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

// The recharge window: the VIP level and the gold still needed for the next, the VIP
// privileges button, and the recharge list: the first-recharge entry (when there is one) above
// the price tiers, richest first.
class ChongZhiPopWindow : public components::KLPopupWindow,
                          public kit::TakesKey<game::dataCenter::ClientDataType::VIP_CHANGED_DATA> {
public:
    using Entry = data::VipDataManager::Entry;

    static constexpr const char* ATLAS = "ui_chongzhi";
    static constexpr const char* TITLE_ATLAS = "ui_title";
    static constexpr float HEIGHT = 800;
    static constexpr int MAX_VIP_NEED_LINE = 13;
    static constexpr const char* TIPS = "充值额度越高，越实惠！";

    ChongZhiPopWindow();
    ~ChongZhiPopWindow() override;

    void configUI() override;
    // Redraws the VIP badge and the need line from the player record.
    void refreshData();
    // The VIP state changed: the same.
    void setData(kit::From<game::dataCenter::ClientDataType::VIP_CHANGED_DATA>,
                 const std::shared_ptr<net::data::player::PlayerData>& player) override;
    // Builds the rows again from a fresh recharge list, then redraws the header.
    void resetChongzhi();

    // The need line's text for a VIP level and the gold still needed; empty when it is hidden.
    static std::string needLine(int vip, int need);

    const std::vector<Entry>& entries() const { return _entries; }
    engine::display::TextField* needField() const { return _need.get(); }
    engine::display::Image* badge() const { return _badge.get(); }
    chongzhi::ChongZhiRoad& road() { return _road; }
    // The list of the price tiers.
    kit::List<Entry>* tierList() const { return _tiers.get(); }

private:
    void buildRows();

    std::vector<Entry> _entries;
    chongzhi::ChongZhiRoad _road;
    engine::core::NodeRef<engine::display::TextField> _youAre;
    engine::core::NodeRef<engine::display::Image> _badge;
    engine::core::NodeRef<engine::display::TextField> _need;
    engine::core::NodeRef<engine::display::DisplayObject> _rows;
    engine::core::NodeRef<kit::List<Entry>> _tiers;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
