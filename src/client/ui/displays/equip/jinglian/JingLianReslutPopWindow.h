#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianCell.h"

namespace client::ui::displays::equip::jinglian {

// The window that tells a refine reply that raised the piece's stage: the piece, its name and
// new stage, the bonus per ten strengthening levels, and the attribute total before and after.
// A reply at stage 0 or below shows the title and the close button alone.
class JingLianReslutPopWindow : public components::KLPopupWindow {
public:
    using Json = engine::codec::Json;
    static constexpr const char* TITLE = "精炼结果";
    static constexpr const char* BONUS_TEXT = "每十级额外增加";
    static constexpr const char* TOTAL_TEXT = "总计属性提升";

    explicit JingLianReslutPopWindow(Json reply);
    ~JingLianReslutPopWindow() override;

    // The per-ten-levels bonus of the reply's piece: its kind's and grade's factor, cut to a
    // whole number; 0 for grades other than 1 and 2 and for anything but equipment.
    static int perTenBonus(const Json& reply);
    // "attack", "define" or "hp" for the reply's subType ("atk", "def", anything else).
    static std::string iconOf(const std::string& subType);

    EquipJingLianCell* cell() const { return _cell.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLIconLabel* bonusLabel() const { return _bonus.get(); }

protected:
    void configUI() override;

private:
    Json _reply;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<EquipJingLianCell> _cell;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLIconLabel> _bonus;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::equip::jinglian
