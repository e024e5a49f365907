#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"

namespace client::net::data::equip {
class EquipBagData;
}

namespace client::ui::displays::equip {

// The selling page: the player's equipment of the equipment page's type (worn pieces too,
// named by their wearer), each with a tick box. OK sells the ticked pieces, after asking when
// one of them is of the two highest grades, and goes back to the equipment page; the silver
// gained is told when the reply comes.
class EquipSellPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_BAG_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* TITLE = "text_equipsell";
    static constexpr const char* CONFIRM_TITLE = "出售装备";
    static constexpr const char* CONFIRM_TEXT = "船长，是否出售高级装备！";

    EquipSellPage();
    ~EquipSellPage() override;

    // A bag with equipment rebuilds the rows, which clears every tick.
    void setData(kit::From<Keys::EQUIP_BAG_DATA>, const std::shared_ptr<net::data::equip::EquipBagData>& bag) override;
    void dispose() override;

    void onOk();
    // The confirmation's OK: sells every ticked piece.
    void confirmSale();
    void toggle(std::size_t row);

    const std::vector<bool>& ticks() const { return _ticks; }
    kit::List<data::EquipRow>* list() const { return _list.get(); }
    engine::ui::Button* okButton() const { return _ok.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void build();
    std::vector<std::string> tickedUids() const;
    void sellAndLeave(const std::vector<std::string>& uids);

    bool _built = false;
    std::shared_ptr<net::data::equip::EquipBagData> _bag;
    std::vector<bool> _ticks;
    engine::core::NodeRef<kit::List<data::EquipRow>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
