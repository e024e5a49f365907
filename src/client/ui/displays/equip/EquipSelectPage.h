#pragma once

#include <memory>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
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
namespace engine::display {
class Image;
}

namespace client::ui::displays::equip {

// The change list of one equipment slot of one line-up member: the owned pieces of the slot's
// kind, sorted and filtered by the list setting, one of them chosen with its radio box. OK
// sends the change and returns to the line-up.
class EquipSelectPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_BAG_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr int GUIDE_ROW_STEP = 17;
    static constexpr int GUIDE_ROW_TEXT = 15;
    static constexpr int GUIDE_OK_STEP = 18;
    static constexpr int GUIDE_OK_TEXT = 16;

    EquipSelectPage();
    ~EquipSelectPage() override;

    void setData(kit::From<Keys::EQUIP_BAG_DATA>, const std::shared_ptr<net::data::equip::EquipBagData>& bag) override;
    void dispose() override;

    void onOk();
    void onSort();
    void onFilter();
    // A tap on a row's radio box: chooses it, or clears the choice when it is the chosen one.
    void toggle(int row);
    // Offers the tutorial's OK step when it is due.
    void showGuideView();

    int selected() const { return _selected; }
    bool isOrder() const { return _isOrder; }
    kit::List<data::EquipRow>* list() const { return _list.get(); }
    engine::ui::Button* okButton() const { return _ok.get(); }
    engine::ui::Button* sortButton() const { return _sort.get(); }
    engine::ui::Button* filterButton() const { return _filter.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void fill();
    void fillRow(kit::Cell& cell, const data::EquipRow& row);
    void offerRowGuide(kit::Cell& cell, engine::display::Image& radio);

    std::shared_ptr<net::data::equip::EquipBagData> _data;
    // The piece now in the slot, as the page opened: the list leaves it out for the whole visit.
    std::shared_ptr<data::EquipRow> _replaced;
    bool _isOrder = false;
    int _selected = -1;
    engine::core::NodeRef<kit::List<data::EquipRow>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _sort;
    engine::core::NodeRef<engine::ui::Button> _filter;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
