#pragma once

#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/net/data/equip/EquipData.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/EquipRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::baoshi {

// The window that shows one piece in full while gems are on: its card with the level,
// attribute total and refine stage, its reforge tiers, its gem slots and its description. The
// kind chooses the buttons (0 change and strengthen, 1 close and strengthen, 2 OK, 3 close,
// 4 close, strengthen and inlay, 5 change, strengthen and inlay); a piece of another player
// (isMe false) shows none. Each button hands the piece over as the piece to work on first.
class GemstoneItemInfoPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr const char* POP_ATLAS = "ui2_xiangqian_pop";
    static constexpr const char* DEFAULT_TITLE = "装备信息";
    static constexpr float HEIGHT = 820;

    enum class Action { CHANGE, CLOSE, OK, STRENGTHEN, INLAY };
    // The gem slot a line shows.
    enum class Slot { EMPTY, SEALED, GEM };

    explicit GemstoneItemInfoPopWindow(net::data::equip::EquipData equip, int kind = 0, bool isMe = true,
                                       std::string title = {});
    ~GemstoneItemInfoPopWindow() override;

    // base + (strength - 1) x add, the refine bonus, and every reforge tier's value, uncut.
    static double attrTotal(const net::data::equip::EquipData& equip);
    static data::EquipRow handOver(const net::data::equip::EquipData& equip);
    // The state of slot i of the piece.
    static Slot slotState(const net::data::equip::EquipData& equip, int index);
    // The reforge icon of an attribute code ("" for an unknown one) and the gem colour word.
    static std::string recastIcon(const std::string& code);
    static std::string colourWord(const std::string& code);

    // The buttons the window made, left to right.
    const std::vector<engine::core::NodeRef<components::KLButton>>& buttons() const { return _buttons; }
    void act(Action action);

protected:
    void configUI() override;

private:
    void addCard(const kit::Builder& window, float top);
    void addSlots(const kit::Builder& window, float left, float top, float sideWidth);
    void addButtons(const kit::Builder& window);
    void offerGuide();

    net::data::equip::EquipData _equip;
    int _kind;
    bool _isMe;
    std::string _title;
    std::vector<engine::core::NodeRef<components::KLButton>> _buttons;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::baoshi
