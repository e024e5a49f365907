#pragma once

#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/EquipIcon.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/List.h"
#include "client/ui/displays/baoshi/StoneSlotRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::equip {
class EquipData;
}
namespace engine::display {
class TextField;
}
namespace client::ui::kit {
template <class Record>
class List;
}

namespace client::ui::data {
class EquipXiangQianData;
}  // namespace client::ui::data

namespace client::ui::displays::baoshi {

// The gem page's inlay tab: the piece being worked on with the gems set in it, and one row per
// gem slot. Built from the equipment data manager's gem view model, which updateView keeps in
// step with the inlay and removal replies.
class GemstoneXiangQianPanel : public kit::Panel {
public:
    static constexpr const char* SET_LABEL = "已镶嵌:";

    GemstoneXiangQianPanel(kit::Builder::Atlas pageAtlas, float contentW, float contentH);
    ~GemstoneXiangQianPanel() override;

    // The header's gem line: the label, then the short names of the set gems.
    static std::string getBaoshiStr(const data::EquipXiangQianData* model);
    // An inlay or removal reply: the stored bag and, for this piece, the view model take the
    // new slots; the slot list is rebuilt where it was scrolled to.
    void updateView(const net::data::equip::EquipData& equip);

    kit::List<StoneSlotRow>* slotList() const { return _list.get(); }
    engine::display::TextField* gemLine() const { return _gemLine.get(); }
    components::EquipIcon* equipIcon() const { return _equipIcon.get(); }

private:
    void buildHeader(const kit::Builder& panel);
    void buildList();

    kit::Builder::Atlas _atlas;
    kit::Box _listBox;
    engine::core::NodeRef<kit::List<StoneSlotRow>> _list;
    engine::core::NodeRef<engine::display::TextField> _gemLine;
    engine::core::NodeRef<components::EquipIcon> _equipIcon;
    // The header's pictures load into the panel's own pool, which lives as long as the panel:
    // a pool of a page or panel that goes meanwhile would take their pictures with it.
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
