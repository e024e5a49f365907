#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/net/data/equip/EquipData.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/EquipRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::equip {

// The window that shows one piece of equipment: its card, description, worth, strengthening
// level, attribute and refine stage. The kind decides its buttons: 0 change and strengthen,
// 1 close and strengthen, 2 OK, 3 close. Every one of its buttons hands the piece to the
// equipment data manager as the piece to work on before it acts; the corner close does not.
class EquipInfoPanel : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr const char* DEFAULT_TITLE = "装备信息";
    static constexpr int GUIDE_STEP = 14;
    static constexpr int GUIDE_TEXT = 12;

    explicit EquipInfoPanel(net::data::equip::EquipData equip, int kind = 0, std::string title = {});
    ~EquipInfoPanel() override;

    // The record the buttons hand over: the unrefined attribute, no refine stage, gems or
    // reforge lines.
    static data::EquipRow handOver(const net::data::equip::EquipData& equip);
    // The attribute the window shows: the strengthened base cut to an integer, then the refine
    // bonus, cut again. A grade without a refine factor adds nothing.
    static int shownAttr(const net::data::equip::EquipData& equip);

    components::KLButton* firstButton() const { return _first.get(); }
    components::KLButton* strengthenButton() const { return _strengthen.get(); }
    int kind() const { return _kind; }

protected:
    void configUI() override;

private:
    void onButton(bool strengthen);
    void offerGuide();

    net::data::equip::EquipData _equip;
    int _kind;
    std::string _title;
    engine::core::NodeRef<components::KLButton> _first;
    engine::core::NodeRef<components::KLButton> _strengthen;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
