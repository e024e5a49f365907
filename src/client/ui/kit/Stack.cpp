#include "client/ui/kit/Stack.h"

#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Countdown.h"
#include "engine/display/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/TextInput.h"

namespace client::ui::kit {

Stack::Stack(Builder builder, const Place& place, float gap, Axis axis)
    : _builder(std::move(builder)), _place(place), _gap(gap), _axis(axis) {}

Stack& Stack::align(engine::ui::Align cross) {
    _cross = cross;
    relayout();
    return *this;
}

engine::display::Image* Stack::image(std::string_view region) {
    engine::display::Image* image = _builder.image(region, at(0, 0));
    if (image) push(*image);
    return image;
}

components::KLButton& Stack::button(const Look& look, std::function<void()> onTriggered) {
    components::KLButton& button = _builder.button(look, at(0, 0), std::move(onTriggered));
    push(button);
    return button;
}

engine::display::TextField& Stack::text(std::string content, const Size& size, const TextStyle& style) {
    engine::display::TextField& field = _builder.text(std::move(content), size, at(0, 0), style);
    push(field);
    return field;
}

engine::ui::TextInput& Stack::input(const InputSpec& spec) {
    engine::ui::TextInput& input = _builder.input(spec, at(0, 0));
    push(input);
    return input;
}

Countdown& Stack::countdown(std::string prefix, long long seconds, CountdownSpec spec) {
    Countdown& countdown = _builder.countdown(at(0, 0), std::move(prefix), seconds, std::move(spec));
    push(countdown);
    return countdown;
}

void Stack::space(float length) {
    _items.push_back({{}, length});
    relayout();
}

void Stack::push(engine::display::DisplayObject& object) {
    _items.push_back({&object, 0});
    relayout();
}

void Stack::relayout() {
    engine::ui::LinearLayout layout(_axis == Axis::ROW ? engine::ui::LinearLayout::Direction::Horizontal
                                                       : engine::ui::LinearLayout::Direction::Vertical);
    layout.gap = _gap;
    layout.crossAlign = _cross;
    std::vector<engine::ui::Size> sizes;
    sizes.reserve(_items.size());
    for (const Item& item : _items) {
        if (engine::display::DisplayObject* object = item.object.get()) {
            const Size size = Builder::sizeOf(*object);
            sizes.push_back({size.width, size.height});
        } else {
            sizes.push_back(_axis == Axis::ROW ? engine::ui::Size{item.space, 0} : engine::ui::Size{0, item.space});
        }
    }
    std::vector<engine::ui::LayoutRect> rects;
    const engine::ui::Size content = layout.arrange(sizes, {}, rects);
    // Again over the group's own size, so that the cross alignment has its room.
    rects.clear();
    layout.arrange(sizes, content, rects);
    _size = {content.width, content.height};
    const Point origin = _builder.position(_place, _size);
    for (std::size_t i = 0; i < _items.size() && i < rects.size(); ++i)
        if (engine::display::DisplayObject* object = _items[i].object.get())
            _builder.moveTo(*object, at(origin.x + rects[i].x, origin.y + rects[i].y));
}

}  // namespace client::ui::kit
