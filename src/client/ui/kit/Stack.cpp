#include "client/ui/kit/Stack.h"

#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Countdown.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/TextInput.h"

namespace client::ui::kit {

// The arrangement, shared by the stack's handles and the container's frame listener.
struct Stack::Group {
    struct Item {
        engine::core::NodeRef<engine::display::DisplayObject> object;
        bool isSpace = false;
        float space = 0;
        Size laid;  // the object's size when the group was last arranged
    };

    Group(Builder from, const Place& where, float between, Axis along)
        : builder(std::move(from)), place(where), gap(between), axis(along) {}

    // An object taken out of its container (or on its way to being destroyed) has left the group.
    static bool gone(const Item& item) {
        const engine::display::DisplayObject* object = item.object.get();
        return !item.isSpace && (!object || object->disposed() || !object->parent());
    }

    // Read as the object stands, without validating a control (which would lay it out ahead of
    // the frame's drawing): a control that is still to lay itself out shows its new size a frame
    // later.
    static Size shown(const engine::display::DisplayObject& object) {
        return {StagePixels::toDesign(object.cWidth()), StagePixels::toDesign(object.cHeight())};
    }

    bool changed() const {
        for (const Item& item : items)
            if (!item.isSpace && (gone(item) || shown(*item.object.get()) != item.laid)) return true;
        return false;
    }

    void arrange() {
        std::erase_if(items, &Group::gone);
        engine::ui::LinearLayout layout(axis == Axis::ROW ? engine::ui::LinearLayout::Direction::Horizontal
                                                          : engine::ui::LinearLayout::Direction::Vertical);
        layout.gap = gap;
        layout.crossAlign = cross;
        std::vector<engine::ui::Size> sizes;
        sizes.reserve(items.size());
        for (Item& item : items) {
            if (item.isSpace) {
                sizes.push_back(axis == Axis::ROW ? Size{item.space, 0} : Size{0, item.space});
            } else {
                item.laid = Builder::sizeOf(*item.object.get());
                sizes.push_back(item.laid);
            }
        }
        std::vector<engine::ui::LayoutRect> rects;
        const engine::ui::Size content = layout.arrange(sizes, {}, rects);
        // Again over the group's own size, so that the cross alignment has its room.
        rects.clear();
        layout.arrange(sizes, content, rects);
        size = {content.width, content.height};
        const Point origin = builder.position(place, size);
        for (std::size_t i = 0; i < items.size() && i < rects.size(); ++i)
            if (engine::display::DisplayObject* object = items[i].object.get())
                builder.moveTo(*object, at(origin.x + rects[i].x, origin.y + rects[i].y));
    }

    Builder builder;
    Place place;
    float gap;
    Axis axis;
    engine::ui::Align cross = engine::ui::Align::Start;
    std::vector<Item> items;
    Size size;
    bool watched = false;
};

Stack::Stack(Builder builder, const Place& place, float gap, Axis axis)
    : _group(std::make_shared<Group>(std::move(builder), place, gap, axis)) {}

const Builder& Stack::builder() const { return _group->builder; }

Size Stack::size() const { return _group->size; }

bool Stack::rearrange() {
    if (!_group->changed()) return false;
    _group->arrange();
    return true;
}

Stack& Stack::align(engine::ui::Align cross) {
    _group->cross = cross;
    _group->arrange();
    return *this;
}

engine::display::Image* Stack::image(std::string_view region) {
    engine::display::Image* image = builder().image(region, at(0, 0));
    if (image) push(*image);
    return image;
}

components::KLButton& Stack::button(const Look& look, std::function<void()> onTriggered) {
    components::KLButton& button = builder().button(look, at(0, 0), std::move(onTriggered));
    push(button);
    return button;
}

engine::display::TextField& Stack::text(std::string content, const Size& size, const TextStyle& style) {
    engine::display::TextField& field = builder().text(std::move(content), size, at(0, 0), style);
    push(field);
    return field;
}

engine::display::TextField& Stack::text(std::string content, const Area& area, const TextStyle& style) {
    const Box box = builder().box(area);
    return text(std::move(content), Size{box.width, box.height}, style);
}

engine::ui::TextInput& Stack::input(const InputSpec& spec) {
    engine::ui::TextInput& input = builder().input(spec, at(0, 0));
    push(input);
    return input;
}

Countdown& Stack::countdown(std::string prefix, long long seconds, CountdownSpec spec) {
    Countdown& countdown = builder().countdown(at(0, 0), std::move(prefix), seconds, std::move(spec));
    push(countdown);
    return countdown;
}

void Stack::space(float length) {
    _group->items.push_back({{}, true, length, {}});
    _group->arrange();
}

void Stack::push(engine::display::DisplayObject& object) {
    _group->items.push_back({&object, false, 0, {}});
    _group->arrange();
    if (_group->watched) return;
    // Watched from the first object on: the container raises the frame while it is on the
    // stage, and the screen's subscriptions end the watch with the screen.
    _group->watched = true;
    const auto onFrame = [group = _group](engine::core::Event&) {
        if (group->changed()) group->arrange();
    };
    const Builder& build = builder();
    build.subscriptions() += build.container().addEventListener(engine::display::EventType::ENTER_FRAME, onFrame);
}

}  // namespace client::ui::kit
