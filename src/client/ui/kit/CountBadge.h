#pragma once

#include <string>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

// A count on a small red plate at a button's corner (new mail, prizes waiting): the icon
// atlas's "bg_point" plate stretched to one digit slot per digit, and `extraSlots` more, with
// the count centred on it in the label font, as plain text. The plate gives the height; where
// it is missing the count stands in a box `fallbackHeight` design pixels high. A badge takes no
// taps: they reach the button below it.
class CountBadge : public engine::display::Sprite {
public:
    // Design pixels of one digit slot.
    static constexpr float DIGIT_WIDTH = 20;

    struct Look {
        int extraSlots = 0;
        float fallbackHeight = 0;
    };

    explicit CountBadge(Look look);

    // Draws the count anew (a plate and the number); a count of 0 or less leaves it empty.
    void show(long long count);
    // The count it shows; empty while it shows none.
    std::string text() const;
    // The plate's width in stage pixels (0 while it shows no count).
    float plateWidth() const { return _plateWidth; }

private:
    Look _look;
    float _plateWidth = 0;
    engine::core::NodeRef<engine::display::TextField> _count;
};

}  // namespace client::ui::kit
