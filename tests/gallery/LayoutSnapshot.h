#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/Rectangle.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace gallery {

using engine::display::Rectangle;

// What the layout checks look at in one rendered screen, in stage pixels.
struct LayoutSnapshot {
    struct Text {
        std::string text;
        Rectangle ink;     // where the whole text is laid out (before its box cuts it)
        Rectangle box;     // the field's box
        Rectangle holder;  // the panel or cell it sits in (the nearest background it meets)
        bool hasHolder = false;
        std::uint32_t color = 0;  // 0xRRGGBB
        float fontSize = 0;       // stage pixels
        // A text with colour markup: where each colour is drawn (empty when it has one colour).
        struct Part {
            Rectangle ink;
            std::uint32_t color = 0;
        };
        std::vector<Part> parts;
        // Words drawn in a picture (a label, a stamp): placed and overlapping as a text is, but
        // of no one colour to measure.
        bool picture = false;
        // The characters its font has no glyph for.
        std::vector<char32_t> missingGlyphs;
        std::string font;
        int order = 0;  // where it comes in the drawing order (later is drawn over earlier)
        const engine::display::DisplayObject* object = nullptr;  // the field, or the picture of the words
    };
    // A picture that a button shows over its skin: its words must stand out from the skin.
    struct Caption {
        std::string name;
        Rectangle area;
        engine::display::DisplayObject* object = nullptr;
    };
    struct Target {
        std::string name;
        Rectangle area;     // the touch area
        Rectangle visible;  // the part of it that its clipping ancestors show
        const engine::display::DisplayObject* object = nullptr;
        // What a tap at the centre of the visible part reaches when that is neither the target
        // nor inside it (a picture laid over a button); empty when the tap reaches the target.
        std::string takenBy;
        int order = 0;
        // The nearest control it lies in (a page, a window, a cell): what lays it out.
        const engine::display::DisplayObject* control = nullptr;
    };
    // A picture drawn on the layer looked at (an image, a stretched image, a coloured quad):
    // what it may draw over the texts and tap targets drawn before it.
    struct Cover {
        std::string name;
        Rectangle area;  // the part of it that its clipping ancestors show
        const engine::display::DisplayObject* object = nullptr;
        int order = 0;
        // The panel or cell whose background it is (its bottom-most picture), if any.
        const engine::display::DisplayObject* holderOf = nullptr;
        const engine::display::DisplayObject* control = nullptr;
        float alpha = 1;  // its own opacity and its holders'
    };
    struct Panel {
        std::string name;
        Rectangle area;  // where the panel draws its background
        const engine::display::DisplayObject* object = nullptr;
    };

    // A picture the screen must show (a fighter's card): where it lies, and whether it is on the
    // stage at all (shown along its whole chain of parents, not faded out).
    struct Picture {
        std::string name;
        Rectangle area;
        bool shown = false;
    };

    Rectangle stage;
    float designScale = 1;  // stage pixels per design pixel
    std::vector<Text> texts;
    std::vector<Target> targets;
    std::vector<Panel> panels;
    std::vector<Caption> captions;
    std::vector<Cover> covers;
};

// Reads the texts, tap targets and modal panels shown under `top` (the stage, or the topmost
// pop-up layer while a window is open: what lies below a modal window is not looked at).
// Hidden objects, and texts wholly outside a clipping ancestor (rows scrolled away), are left
// out. `panels` are the modal panels to check for opacity.
LayoutSnapshot snapshotOf(const engine::display::Stage& stage, const engine::display::DisplayObject& top,
                          const std::vector<const engine::display::DisplayObject*>& panels, float designScale);

// Hit-tests the centre of every target's visible part on the stage, as a tap would, and notes
// in `takenBy` what takes the tap when the target does not. A tap that a cover takes (the busy
// overlay while a reply is awaited, the tutorial's mask around what it points at) is meant to
// be taken and is not noted.
void hitTestTargets(engine::display::Stage& stage, LayoutSnapshot& snapshot,
                    const std::vector<const engine::display::DisplayObject*>& covers = {});

// A short name of an object for the findings: its class and name.
std::string describe(const engine::display::DisplayObject& object);

}  // namespace gallery
