#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/TouchTap.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// One tier of a reward row (the spending rebate's, the invitation's): its frame with the tier's
// picture, which opens a preview of its rewards, its label, and a claim button or the claimed
// mark. States: -1 not yet (the button disabled), 0 claimable, 1 claimed (the mark, no button);
// a new widget shows the mark. A tap on the picture or the button counts when the touch ends
// on it less than 10 px sideways from where it began; moving farther cancels it.
class TierWidget : public engine::display::Sprite {
public:
    using Atlas = kit::Builder::Atlas;
    using Prizes = std::vector<net::data::item::SimpleItemData>;
    static constexpr float WIDTH = 100;
    static constexpr float TAP_LIMIT = 10;

    TierWidget(Atlas atlas, std::string picture, std::function<void()> claim);
    ~TierWidget() override;

    void setBtnState(int state);
    int state() const { return _state; }
    components::KLButton* claimButton() const;
    // The tier's rewards, for the preview.
    void setPrizes(Prizes prizes) { _prizes = std::move(prizes); }
    // Shows the preview of the rewards (the picture's tap).
    void preview() const;
    void dispose() override;

protected:
    // The line over the frame (the invitation's level) and the one under it.
    engine::display::TextField& topLine(std::string text);
    engine::display::TextField& bottomLine(std::string text);
    // A builder over the widget's box, into the widget or into a container of it at its top left.
    kit::Builder builder();
    kit::Builder builder(engine::display::DisplayObjectContainer& into);
    // The frame's bottom, in the widget's design pixels.
    float frameBottom() const { return _frame.y + _frame.height; }

private:
    void onTouch(engine::display::TouchEvent& event, engine::display::DisplayObject& target,
                 const std::function<void()>& action);

    Atlas _atlas;
    int _state = 1;
    Prizes _prizes;
    std::function<void()> _claim;
    kit::Box _frame;
    engine::core::NodeRef<engine::display::DisplayObject> _picture;
    engine::core::NodeRef<engine::display::DisplayObject> _mark;
    engine::core::NodeRef<components::KLButton> _button;
    components::TouchTap _pictureTap{TAP_LIMIT, TAP_LIMIT};
    components::TouchTap _buttonTap{TAP_LIMIT, TAP_LIMIT};
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu
