#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/ui/kit/TextStyle.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::core {
class Subscriptions;
}
namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class Button;
}

namespace client::ui::kit {

// Builds a screen's objects into one container, one line each: images and buttons from the
// regions of one atlas, and texts. Positions and boxes are design pixels of the 640 x 960
// layout; the builder multiplies them by the layout scale. Pictures are drawn at the layout
// scale unless a scale of their own is given. Button handlers are connected through the
// screen's own subscriptions, so none outlives the screen.
class Builder {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    struct Size {
        float width = 0;
        float height = 0;
    };
    // A rectangle in design pixels.
    struct Box {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas, engine::core::Subscriptions& subscriptions);

    // Design pixels to stage pixels and back.
    static float px(float design);
    static float toDesign(float stage);
    // The stage size in design pixels.
    static Size stageSize();

    // The region's size in design pixels when drawn at the given scale (default: the layout
    // scale); zero when the atlas lacks it.
    Size regionSize(std::string_view region) const;
    Size regionSize(std::string_view region, float scale) const;

    // The region as an image with its top left at (x, y); null (and nothing added) when the
    // atlas lacks it.
    engine::display::Image* image(std::string_view region, float x, float y) const;
    engine::display::Image* image(std::string_view region, float x, float y, float scale) const;
    // A button skinned with the region (an empty button when the atlas lacks it) whose
    // trigger runs the handler.
    engine::ui::Button& button(std::string_view region, float x, float y, std::function<void()> onTriggered) const;
    engine::display::TextField& text(std::string content, const Box& box, const TextStyle& style) const;
    // Any other object (a widget of the screen), drawn at the layout scale with its top left at (x, y).
    template <class T>
    T& add(std::unique_ptr<T> object, float x, float y) const {
        T& added = _parent.addChild(std::move(object));
        place(added, x, y);
        return added;
    }

    // The same atlas and subscriptions, building into another container (a panel's own tree).
    Builder into(engine::display::DisplayObjectContainer& container) const;

private:
    static void place(engine::display::DisplayObject& object, float x, float y);

    engine::display::DisplayObjectContainer& _parent;
    Atlas _atlas;
    engine::core::Subscriptions& _subscriptions;
};

}  // namespace client::ui::kit
