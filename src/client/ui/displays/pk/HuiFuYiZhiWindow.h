#pragma once

#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::pk {

// Out of energy at a challenge: the cook offers one meal of energy for gold, within the day's
// meals (which grow with the VIP level), or the way to the story map.
class HuiFuYiZhiWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_tili";
    static constexpr const char* TITLE = "精力不足";
    static constexpr const char* NO_MEAL_NOTICE = "本日补充精力次数已用完~";
    static constexpr const char* WAR_PAGE = "03";
    static constexpr int GOLD_CHECK = 20;

    explicit HuiFuYiZhiWindow(net::data::arena::BuyYiZhiRes state);
    ~HuiFuYiZhiWindow() override;

    void configUI() override;
    void onAdventure();
    void onRestore();
    void dispose() override;

    // The hint after the count line for a VIP level.
    static std::string vipHint(int vip);

    std::string countText() const;
    components::KLButton* restoreButton() const { return _restore.get(); }
    components::KLButton* adventureButton() const { return _adventure.get(); }

private:
    net::data::arena::BuyYiZhiRes _state;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<components::KLButton> _restore;
    engine::core::NodeRef<components::KLButton> _adventure;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
