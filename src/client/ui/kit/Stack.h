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
// objects line up by `cross` (the start, by default). The objects belong to the builder's
// container; the stack is a handle on the group's arrangement, which lives on with the
// container while the screen's subscriptions do: once a frame, when one of its objects has
// changed size (a caption set, a picture come) or gone, the group is arranged again, once.
class Stack {
public:
    enum class Axis { ROW, COLUMN };

    Stack(Builder builder, const Place& place, float gap, Axis axis);

    Stack& align(engine::ui::Align cross);

    engine::display::Image* image(std::string_view region);
    components::KLButton& button(const Look& look, std::function<void()> onTriggered);
    engine::display::TextField& text(std::string content, const Size& size, const TextStyle& style);
    // A text as large as the area says in the stack's box (`kit::area().across(20).height(40)`:
    // as wide as the box less 20 on each side); the stack places it.
    engine::display::TextField& text(std::string content, const Area& area, const TextStyle& style);
    engine::ui::TextInput& input(const InputSpec& spec);
    // A text that counts down (see Countdown), as large as its spec's size.
    Countdown& countdown(std::string prefix, long long seconds, CountdownSpec spec);
    // Empty room of the given length along the run (beside the gaps).
    void space(float length);
    template <class T>
    T& add(std::unique_ptr<T> object) {
        T& added = builder().add(std::move(object), at(0, 0));
        push(added);
        return added;
    }

    // The group's size in design pixels.
    Size size() const;
    // Arranges the group again now if one of its objects changed size or went since it was
    // last arranged (what the frame does); true when it did.
    bool rearrange();

private:
    struct Group;

    const Builder& builder() const;
    void push(engine::display::DisplayObject& object);

    std::shared_ptr<Group> _group;
};

}  // namespace client::ui::kit
