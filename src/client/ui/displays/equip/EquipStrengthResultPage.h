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

// The page after a strengthening: what the latest result gave (attribute and level before and
// after) and a preview of one more with its price. Continue strengthens once more, automatic
// (from VIP 3) runs until the cap or the silver runs out, close returns to the opener's page.
// Every later result refreshes it in place.
class EquipStrengthResultPage : public UIWindow,
                                public kit::TakesKey<game::dataCenter::ClientDataType::EQUIP_STRENGTH_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* VIP_NOTICE = "达到VIP3可享受此功能。";

    EquipStrengthResultPage();
    ~EquipStrengthResultPage() override;

    void setData(kit::From<Keys::EQUIP_STRENGTH_DATA>, const std::shared_ptr<net::data::equip::EquipData>&) override;
    void refreshData();
    void dispose() override;

    void goOn();
    void automatic();
    void close();

    components::KLButton* goOnButton() const { return _goOn.get(); }
    components::KLButton* autoButton() const { return _auto.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    const StrengthParts::Card& card() const { return _card; }
    const StrengthParts::Change& resultAttr() const { return _resultAttr; }
    const StrengthParts::Change& resultLevel() const { return _resultLevel; }
    const StrengthParts::Change& previewAttr() const { return _previewAttr; }
    const StrengthParts::Change& previewLevel() const { return _previewLevel; }
    const StrengthParts::Label& costLabel() const { return _cost; }

protected:
    void initialize() override;
    void initUI() override;

private:
    // The values the page shows: the level before the latest result and now, the attribute
    // before and after it, and the price of the next strengthening.
    struct Values {
        int before = 0;
        int now = 0;
        double attrBefore = 0;
        double attrNow = 0;
        double add = 0;
        double price = 0;
        bool allowed = false;
    };
    Values values() const;
    void show(const Values& v);

    bool _built = false;
    StrengthParts::Card _card;
    StrengthParts::Change _resultAttr;
    StrengthParts::Change _resultLevel;
    StrengthParts::Change _previewAttr;
    StrengthParts::Change _previewLevel;
    StrengthParts::Label _cost;
    engine::core::NodeRef<components::KLButton> _goOn;
    engine::core::NodeRef<components::KLButton> _auto;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip
