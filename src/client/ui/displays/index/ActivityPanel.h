#pragma once

#include <memory>

#include "client/ui/kit/Place.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextureAtlas;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::index {

// The small panel that slides out of the home tool bar's last entry: the week and month
// sign-in buttons, and the recharge-prize button once the rebate activity is open to the
// player. Each button is made the first time it is due and then stays.
class ActivityPanel : public engine::display::Sprite {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int PRIZE_LEVEL = 5;
    static constexpr float GAP = 10;

    explicit ActivityPanel(Atlas atlas);
    ~ActivityPanel() override;

    // Makes the buttons that are due now and not made yet.
    void addDueButtons(int playerLevel);

    components::KLButton* weekButton() const;
    components::KLButton* monthButton() const;
    components::KLButton* prizeButton() const;

private:
    components::KLButton& addButton(const char* skin, const char* downSkin, const kit::Place& place, void (*onTap)());

    Atlas _atlas;
    engine::core::NodeRef<components::KLButton> _week;
    engine::core::NodeRef<components::KLButton> _month;
    engine::core::NodeRef<components::KLButton> _prize;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::index
