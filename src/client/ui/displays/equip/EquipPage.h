#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/kit/Tabs.h"
#include "client/ui/kit/List.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/BtnSelect.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/EquipFragmentRow.h"
#include "client/ui/data/EquipRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class EquipBagData;
class EquipSmeltRes;
class FragmentBagData;
}  // namespace client::net::data::equip
namespace client::ui::components {
class BtnSelect;
class KLButton;
}  // namespace client::ui::components
namespace client::ui::kit {
class Tabs;
template <class Record>
class List;
}  // namespace client::ui::kit
namespace engine::display {
class DisplayObject;
}

namespace client::ui::displays::equip {

// The equipment page: the player's equipment under five tabs (strengthen, refine, reforge,
// decompose, fragments), the first four narrowed by a filter row to one type. Each row leads
// to its operation page; the decompose tab picks pieces and sends them, the fragment tab
// merges fragments into whole pieces.
class EquipPage : public UIWindow,
                  public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_BAG_DATA>,
                  public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_FRAGMENT_BAG_DATA>,
                  public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_FENJIE_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr int TAB_FRAGMENTS = 4;
    static constexpr const char* PICK_NOTICE = "请选择一件装备";
    static constexpr const char* CONFIRM_TITLE = "提示";
    static constexpr const char* CONFIRM_TEXT = "是否确定分解A级以上装备或者饰品？";
    static constexpr const char* FRAGMENT_TIP = "收集装备碎片，合成完整装备";
    // The filter labels, in the row's order; the filter is the label's index minus one.
    static const std::vector<std::string> FILTERS;

    EquipPage();
    ~EquipPage() override;

    void setData(kit::From<Keys::EQUIP_BAG_DATA>, const std::shared_ptr<net::data::equip::EquipBagData>& bag) override;
    void setData(kit::From<Keys::EQUIP_FRAGMENT_BAG_DATA>,
                 const std::shared_ptr<net::data::equip::FragmentBagData>& bag) override;
    void setData(kit::From<Keys::EQUIP_FENJIE_RES>,
                 const std::shared_ptr<net::data::equip::EquipSmeltRes>& res) override;
    void createFromCache() override;
    void dispose() override;

    // The player's choices, as a tap makes them.
    void selectTab(int tab);
    void selectFilter(const std::string& label);
    void autoPick();
    void confirmDecompose();

    int tab() const;
    int filter() const { return _filter; }
    kit::Tabs* tabs() const { return _tabs.get(); }
    const std::vector<engine::core::NodeRef<components::BtnSelect>>& filterButtons() const { return _filters; }
    kit::List<data::EquipRow>* equipList() const { return _list.get(); }
    kit::List<data::EquipFragmentRow>* fragmentList() const { return _fragmentList.get(); }
    components::KLButton* autoPickButton() const { return _autoPick.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    // The way to the selling page, beside the filters.
    components::KLButton* sellButton() const { return _sell.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTabChange(int tab);
    void showEquipList(bool decompose);
    void fillEquipList(bool autoPick);
    // Whether the picks hold an accessory or a piece of grade 1 or 2.
    bool needsConfirm() const;

    Atlas _atlas;
    std::shared_ptr<net::data::equip::EquipBagData> _bag;
    std::shared_ptr<net::data::equip::FragmentBagData> _fragmentBag;
    int _filter = -1;
    engine::core::NodeRef<kit::Tabs> _tabs;
    std::vector<engine::core::NodeRef<components::BtnSelect>> _filters;
    engine::core::NodeRef<kit::List<data::EquipRow>> _list;
    engine::core::NodeRef<kit::List<data::EquipFragmentRow>> _fragmentList;
    engine::core::NodeRef<components::KLButton> _autoPick;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _sell;
    engine::core::NodeRef<engine::display::DisplayObject> _tip;
    engine::core::NodeRef<engine::display::TextField> _tipText;
    // The equipment list's whole box, in design pixels of the page; decomposing takes the
    // buttons' band off its foot.
    kit::Box _listBox{};
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
