#pragma once

#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/displays/guide/GuideArrow.h"
#include "client/ui/displays/guide/GuideCircle.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::guide {

// The overlay of one tutorial step over the whole stage: a dim layer that takes every touch,
// the rotating circle over the step's control, a bouncing arrow pointing at it, and the guide
// character with the step's text in a speech box. A tap on the circle finishes the step.
class GameGuide : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_guide2";
    static constexpr int LEFT = 0;
    static constexpr int UP = 1;
    static constexpr int RIGHT = 2;
    static constexpr int DOWN = 3;
    static constexpr float DIM_ALPHA = 0.3f;
    static constexpr std::uint32_t TEXT_COLOR = 0x442E13;

    // The circle's centre is in stage pixels (read from the control it circles); the
    // character's place (0: its default) is in design pixels.
    GameGuide(std::string saidContent, int step, float circleX, float circleY, float circleScale = 1,
              int arrowDirection = UP, float npcX = 0, float npcY = 0);
    ~GameGuide() override;

    void initUI() override;
    void dispose() override;

    int step() const { return _step; }
    GuideCircle* circle() const { return _circle.get(); }
    GuideArrow* arrow() const { return _arrow.get(); }
    engine::display::DisplayObject* npc() const { return _npc.get(); }
    engine::display::DisplayObject* speechBox() const { return _speechBox.get(); }
    engine::display::TextField* text() const { return _text.get(); }
    engine::display::Quad* dimLayer() const { return _dim.get(); }

protected:
    void initialize() override;

private:
    void buildCircle(const Atlas& atlas);
    void buildArrow(const Atlas& atlas);
    void buildSpeech(const Atlas& atlas);
    void onCircleTouch(engine::core::Event& event);
    void stopAnimations();

    std::string _saidContent;
    int _step;
    float _circleX;
    float _circleY;
    float _circleScale;
    int _arrowDirection;
    float _npcX;
    float _npcY;
    engine::core::NodeRef<engine::display::Juggler> _juggler;  // the frame clock the animations run on
    engine::core::NodeRef<engine::display::Quad> _dim;
    engine::core::NodeRef<GuideCircle> _circle;
    engine::core::NodeRef<GuideArrow> _arrow;
    engine::core::NodeRef<engine::display::DisplayObject> _npc;
    engine::core::NodeRef<engine::display::DisplayObject> _speechBox;
    engine::core::NodeRef<engine::display::TextField> _text;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::guide
