/*
 * Checks how a stage picks the object under a point and how it delivers touches over time. A small
 * scene of two overlapping quads in a panel is built afresh for each check. The touch tests feed
 * phases to the stage and watch what listeners receive as events rise from the front quad through
 * the panel to the stage, including when the finger leaves the target or the target is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Subscriptions.h"
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine::display;

namespace {

// In stage coordinates back covers 20 to 120 and front 45 to 95 on both axes. The stage owns the
// objects and the references only point into it, so stage must stay the first member: members are
// initialised in declaration order.
struct Scene {
    Stage stage{200, 200};
    Sprite& panel = stage.addChild(std::make_unique<Sprite>());
    Quad& back = panel.addChild(std::make_unique<Quad>(100, 100));
    Quad& front = panel.addChild(std::make_unique<Quad>(50, 50));
    Scene() {
        panel.setPosition(20, 20);
        front.setPosition(25, 25);
    }
};

}  // namespace

TEST(DisplayHitTest, TopMostVisibleTouchableObjectWins) {
    struct Case {
        const char* what;
        void (*setup)(Scene&);
        float x, y;
        const char* expect;  // "front", "back", "stage"
    };
    // Points are in stage coordinates. Turning the panel by half a turn about (20, 20) takes (10,
    // 10) to (10, 10) inside it, which is on back but short of front at 25.
    const Case cases[] = {
        {"front on top", [](Scene&) {}, 50, 50, "front"},
        {"outside front", [](Scene&) {}, 25, 25, "back"},
        {"outside everything", [](Scene&) {}, 190, 190, "stage"},
        {"invisible front", [](Scene& s) { s.front.setVisible(false); }, 50, 50, "back"},
        {"untouchable front", [](Scene& s) { s.front.setTouchable(false); }, 50, 50, "back"},
        // Fully transparent, an object is still a touch area.
        {"transparent front", [](Scene& s) { s.front.setAlpha(0); }, 50, 50, "front"},
        {"transparent panel", [](Scene& s) { s.panel.setAlpha(0); }, 50, 50, "front"},
        {"untouchable subtree", [](Scene& s) { s.panel.setTouchable(false); }, 50, 50, "stage"},
        {"inside the clip",
         [](Scene& s) {
             // The clip is in the panel's own coordinates and so covers 20 to 60 on the stage:
             // (30, 30) is inside, (70, 70) is not.
             s.panel.setClipRect(Rectangle{0, 0, 40, 40});
         },
         30, 30, "back"},
        {"outside the clip",
         [](Scene& s) {
             s.panel.setClipRect(Rectangle{0, 0, 40, 40});
         },
         70, 70, "stage"},
        {"rotated panel", [](Scene& s) { s.panel.setRotation(3.14159265f); }, 10, 10, "back"},
        // Scaled to nothing, an object covers no point, wherever it sits.
        {"front scaled to nothing", [](Scene& s) { s.front.setPosition(0, 0), s.front.setScale(0); }, 50, 50, "back"},
        {"panel scaled to nothing", [](Scene& s) { s.panel.setPosition(0, 0), s.panel.setScaleY(0); }, 150, 150,
         "stage"},
    };
    for (const auto& c : cases) {
        Scene s;
        c.setup(s);
        DisplayObject* hit = s.stage.hitTestStage({c.x, c.y});
        DisplayObject* want = std::string(c.expect) == "front"  ? static_cast<DisplayObject*>(&s.front)
                              : std::string(c.expect) == "back" ? static_cast<DisplayObject*>(&s.back)
                                                                : &s.stage;
        EXPECT_EQ(hit, want) << c.what;
    }
}

TEST(DisplayHitTest, TouchesBubbleAndStayWithTheirTarget) {
    Scene s;
    std::vector<std::string> log;
    // Declared after the scene so that it is destroyed first, while the objects listened to still
    // exist.
    engine::core::Subscriptions subs;
    subs += s.front.addEventListener(EventType::TOUCH, [&](engine::core::Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        const Touch* t = te.getTouch(s.front);
        ASSERT_NE(t, nullptr);
        log.push_back("front" + std::to_string(int(t->phase)));
    });
    subs += s.panel.addEventListener(EventType::TOUCH, [&](engine::core::Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        EXPECT_EQ(e.target(), &s.front);
        const Touch* t = te.getTouch(s.panel, TouchPhase::MOVED);
        if (t) {
            Point local = t->getLocation(s.panel);
            // The panel sits at x = 20, so the finger at 200 is at 180 inside it.
            EXPECT_FLOAT_EQ(local.x, 180);  // the finger left the object but the touch stays with it
            e.stopPropagation();
        }
        log.push_back("panel");
    });
    subs += s.stage.addEventListener(EventType::TOUCH, [&](auto&) { log.push_back("stage"); });

    s.stage.touch(1, TouchPhase::BEGAN, 50, 50);
    s.stage.touch(1, TouchPhase::MOVED, 200, 60);
    s.stage.touch(1, TouchPhase::ENDED, 200, 60);
    s.stage.touch(1, TouchPhase::MOVED, 50, 50);  // no touch 1 any more: ignored

    // The numbers are the phases BEGAN, MOVED and ENDED. No "stage" follows "front2", since the
    // panel stops the move there; its own entry still appears because the listener runs to its
    // end.
    std::vector<std::string> want{"front1", "panel", "stage", "front2", "panel", "front4", "panel", "stage"};
    EXPECT_EQ(log, want);
}

TEST(DisplayHitTest, HoverTellsTheObjectLeft) {
    Scene s;
    int frontHover = 0, frontOut = 0;
    engine::core::Subscriptions subs;
    subs += s.front.addEventListener(EventType::TOUCH, [&](engine::core::Event& e) {
        if (static_cast<TouchEvent&>(e).getTouch(s.front, TouchPhase::HOVER))
            ++frontHover;
        else
            ++frontOut;
    });
    s.stage.touch(0, TouchPhase::HOVER, 50, 50);
    // Leaving front sends it one more event, this time without a hovering touch on it, which is
    // what the else branch counts.
    s.stage.touch(0, TouchPhase::HOVER, 190, 190);
    EXPECT_EQ(frontHover, 1);
    EXPECT_EQ(frontOut, 1);
}

TEST(DisplayHitTest, TargetDestroyedMidTouchIsSkipped) {
    Scene s;
    s.stage.touch(1, TouchPhase::BEGAN, 50, 50);
    s.panel.removeChild(s.front);  // handed back and dropped at once
    // s.front now refers to a destroyed object and must not be used; the stage has to carry on
    // with touch 1 without reaching its old target.
    s.stage.touch(1, TouchPhase::MOVED, 60, 60);
    s.stage.touch(1, TouchPhase::ENDED, 60, 60);
    // There is no value to compare: getting here without a crash is the result.
    SUCCEED();
}
