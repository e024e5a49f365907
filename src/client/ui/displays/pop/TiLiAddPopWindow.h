#pragma once

#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/ITiLiPop.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

// Out of stamina: the cook offers one meal of 8 stamina for gold, within the day's meals
// (which grow with the VIP level), or the way out to the arena. It asks for today's meals
// when it opens and redraws when they arrive.
class TiLiAddPopWindow : public components::KLPopupWindow, public data::ITiLiPop {
public:
    static constexpr const char* ATLAS = "ui_tili";
    static constexpr const char* TITLE = "体力不足";
    static constexpr const char* NO_MEAL_NOTICE = "本日补充体力次数已用完~";
    static constexpr int DEFAULT_PRICE = 20;
    static constexpr int GOLD_CHECK = 20;

    TiLiAddPopWindow();
    ~TiLiAddPopWindow() override;

    void configUI() override;
    // Redraws the count line, the VIP hint and the price from today's meals.
    void refreshTili() override;
    void dispose() override;

    // The price of the next meal (meal used + 1 of the "Vip" sheet "tili"), 20 without a row.
    static int price(int used);
    // The hint that follows the count line for a VIP level.
    static std::string vipHint(int vip);

    engine::display::TextField* countField() const { return _count.get(); }
    components::KLButton* restoreButton() const { return _restore.get(); }
    components::KLButton* arenaButton() const { return _arena.get(); }
    void onRestore();
    void onArena();

private:
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<components::KLIconLabel> _price;
    engine::core::NodeRef<components::KLButton> _restore;
    engine::core::NodeRef<components::KLButton> _arena;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
