#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::qiyu::kaorou {

// The fishing cell's first page: the tip and the button that opens the crew picker in its
// fishing mode.
class KaoRouFirstPage : public engine::display::Sprite {
public:
    static constexpr const char* TIP = "选择船员垂钓，可以增加船员潜力哦！";

    KaoRouFirstPage(kit::Builder::Atlas atlas, const kit::Box& box);
    ~KaoRouFirstPage() override;

    components::KLButton* selectButton() const { return _select.get(); }
    void dispose() override;

private:
    engine::core::NodeRef<components::KLButton> _select;
    engine::core::Subscriptions _subscriptions;
};

// Opens the crew picker in its fishing mode, over the busy overlay.
void openFishingPicker();

}  // namespace client::ui::displays::qiyu::kaorou
