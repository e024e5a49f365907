#pragma once

#include "client/ui/kit/List.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/baoshi/StoneRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class StoneBagData;
}
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::displays::baoshi {

// The gem page's level-up tab: every gem held, one row per kind and level, each with its
// level-up button, and a sort button that puts the highest level first. It asks for the stone
// bag when it is made and fills itself from each bag reply.
class GemLevelUpPanel : public kit::Panel {
public:
    GemLevelUpPanel(kit::Builder::Atlas pageAtlas, float contentW, float contentH);
    ~GemLevelUpPanel() override;

    // A stone bag reply, in the bag's own order.
    void showList(const net::data::equip::StoneBagData& bag);
    void sort();

    kit::List<StoneRow>* list() const { return _list.get(); }
    components::KLButton* sortButton() const { return _sort.get(); }

private:
    engine::core::NodeRef<kit::List<StoneRow>> _list;
    engine::core::NodeRef<components::KLButton> _sort;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
