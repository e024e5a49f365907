#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/equip/StrengthParts.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"

namespace client::net::data::equip {
class EquipData;
}

namespace client::ui::displays::equip {

// The strengthening window: the piece the opener chose (selectEquip), what one strengthening
// gives (attribute and level before and after) and its price, strengthened by tap or, from
// VIP 3, automatically until the cap or the silver runs out. A manual result and the end of a
// run lead to the result page; close returns to the opener's page.
class EquipStrengthenWindow : public UIWindow,
                              public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_STRENGTH_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* VIP_NOTICE = "达到VIP3可享受此功能!";

    EquipStrengthenWindow();
    ~EquipStrengthenWindow() override;

    // A step of the automatic run was answered while the window shows.
    void setData(kit::From<Keys::EQUIP_STRENGTH_DATA>, const std::shared_ptr<net::data::equip::EquipData>&) override;
    void refreshData();
    void dispose() override;

    void strengthen();
    void automatic();
    void close();

    components::KLButton* strengthenButton() const { return _strengthen.get(); }
    components::KLButton* autoButton() const { return _auto.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    const StrengthParts::Card& card() const { return _card; }
    const StrengthParts::Change& attrRow() const { return _attr; }
    const StrengthParts::Change& levelRow() const { return _level; }
    const StrengthParts::Label& costLabel() const { return _cost; }

protected:
    void initialize() override;
    void initUI() override;

private:
    bool _built = false;
    StrengthParts::Card _card;
    StrengthParts::Change _attr;
    StrengthParts::Change _level;
    StrengthParts::Label _cost;
    engine::core::NodeRef<components::KLButton> _strengthen;
    engine::core::NodeRef<components::KLButton> _auto;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
