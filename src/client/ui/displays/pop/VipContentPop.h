#pragma once

#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

// "VIP特权": the player's VIP level and the gold to the next, over one block per VIP level of
// the static table.
class VipContentPop : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "VIP特权";
    static constexpr int TOP_LEVEL = 12;

    VipContentPop();
    ~VipContentPop() override;

    void configUI() override;

    // The line over the blocks for a VIP level, the gold still needed and whether the table
    // has the next level.
    static std::string headline(int vip, int need, bool nextExists);
    engine::display::TextField* headField() const { return _head.get(); }
    std::size_t blocks() const { return _blocks; }

private:
    engine::core::NodeRef<engine::display::TextField> _head;
    std::size_t _blocks = 0;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
