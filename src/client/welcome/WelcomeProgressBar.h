#pragma once

#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::welcome {

// The start-up screen's bar: the fill "progress_bar" clipped from the left. Its fill follows
// the shown-percentage curve, so the first fifth of the work fills four fifths of the bar.
class WelcomeProgressBar : public engine::display::Sprite {
public:
    explicit WelcomeProgressBar(std::shared_ptr<const engine::display::TextureAtlas> atlas);

    int value() const { return _value; }
    // Ignored when unchanged or outside 0..100.
    void value(int v);
    // The fill's share of the bar's width, in percent (keeps its fraction).
    double fillPercent() const;

    // 4 x p up to 20, then 80 + (p - 20) / 4: the fraction kept for the bar, cut for the text.
    static double curve(double p);
    static int shownPercent(int p);

private:
    void redraw();

    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    engine::core::NodeRef<engine::display::Image> _fill;
    int _value = 0;
};

}  // namespace client::welcome
