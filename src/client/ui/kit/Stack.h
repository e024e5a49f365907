#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/LayoutTypes.h"

namespace client::ui::kit {

// Objects one after another, left to right (a row) or top to bottom (a column), a gap apart,
// placed in the builder's box as one group: each object added moves the whole group so that
// it stays where its Place puts it (a row at bottomCentre stays centred). Across the run the
// objects line up by `cross` (the start, by default). A stack is a local of the code that
// builds; the objects belong to the builder's container.
class Stack {
public:
    enum class Axis { ROW, COLUMN };

    Stack(Builder builder, const Place& place, float gap, Axis axis);

    Stack& align(engine::ui::Align cross);

    engine::display::Image* image(std::string_view region);
    components::KLButton& button(const Look& look, std::function<void()> onTriggered);
    engine::display::TextField& text(std::string content, const Size& size, const TextStyle& style);
    engine::ui::TextInput& input(const InputSpec& spec);
    // A text that counts down (see Countdown), as large as its spec's size.
    Countdown& countdown(std::string prefix, long long seconds, CountdownSpec spec);
    // Empty room of the given length along the run (beside the gaps).
    void space(float length);
    template <class T>
    T& add(std::unique_ptr<T> object) {
        T& added = _builder.add(std::move(object), at(0, 0));
        push(added);
        return added;
    }

    // The group's size in design pixels.
    Size size() const { return _size; }

private:
    void push(engine::display::DisplayObject& object);
    void relayout();

    Builder _builder;
    Place _place;
    float _gap;
    Axis _axis;
    engine::ui::Align _cross = engine::ui::Align::Start;
    struct Item {
        engine::core::NodeRef<engine::display::DisplayObject> object;
        float space = 0;  // an empty room when there is no object
    };
    std::vector<Item> _items;
    Size _size;
};

}  // namespace client::ui::kit
