#pragma once

#include <memory>
#include <string>

#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class TextField;
}

namespace client::ui::components {

// One prize card of the robbery result window: face down (its back over the frame) and gently
// breathing until it is given its prize, then turning over about its centre to show the prize's
// icon and caption, the picked card with its mark and, once turned, its tick. A turning or turned
// card takes no more touches. Its pulse and turn run on the stage's juggler and stop with it.
class KLLootChipCell : public engine::display::Sprite {
public:
    static constexpr float SIZE = 100;
    static constexpr double PULSE_SECONDS = 0.2;
    static constexpr double TURN_SECONDS = 0.5;

    KLLootChipCell(kit::Builder::Atlas atlas);
    ~KLLootChipCell() override;

    // Gives the card its prize: the icon goes on the face (on the pick mark for the picked
    // card), the caption under it; the pulse stops and the card turns over, or shows its face
    // at once in replay.
    void setData(std::unique_ptr<engine::display::DisplayObject> icon, const std::string& text, bool picked,
                 bool replay);
    void setText(const std::string& text);

    // Whether the card still waits for its prize (face down, taking touches).
    bool faceDown() const { return _faceDown; }
    bool faceShown() const;
    bool ticked() const { return _tick.get() != nullptr; }
    const std::string& caption() const { return _caption; }
    engine::display::Sprite* body() const { return _body.get(); }

    void onAddedToStageHook();
    void dispose() override;

private:
    void pulse();
    void stopPulse();
    void turn(bool picked);
    void showFace();

    kit::Builder::Atlas _atlas;
    bool _faceDown = true;
    bool _picked = false;
    bool _growing = false;
    std::string _caption;
    engine::core::NodeRef<engine::display::Sprite> _body;
    engine::core::NodeRef<engine::display::Sprite> _face;
    engine::core::NodeRef<engine::display::Sprite> _pickLayer;
    engine::core::NodeRef<engine::display::DisplayObject> _back;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::NodeRef<engine::display::DisplayObject> _tick;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
