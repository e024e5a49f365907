/*
 * Shows progress by cutting the fill's texture anew from the left at each change of value, so the
 * picture is uncovered and not stretched.
 */
#include "client/welcome/WelcomeProgressBar.h"

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::welcome {

WelcomeProgressBar::WelcomeProgressBar(std::shared_ptr<const engine::display::TextureAtlas> atlas)
    : _atlas(std::move(atlas)) {
    auto fill = std::make_unique<engine::display::Image>();
    _fill = fill.get();
    addChild(std::move(fill));
    redraw();
}

// The two parts meet at 80 for p = 20. A value of 60 gives 80 + 40 / 4 = 90; 21 gives 80.25 here
// and 80 in shownPercent, where the integer division drops the fraction.
double WelcomeProgressBar::curve(double p) { return p <= 20 ? 4 * p : 80 + (p - 20) / 4; }

int WelcomeProgressBar::shownPercent(int p) { return p <= 20 ? 4 * p : 80 + (p - 20) / 4; }

double WelcomeProgressBar::fillPercent() const { return curve(_value); }

void WelcomeProgressBar::value(int v) {
    if (v == _value || v < 0 || v > 100) return;
    _value = v;
    redraw();
}

void WelcomeProgressBar::redraw() {
    engine::display::Image* fill = _fill.get();
    if (!fill || !_atlas) return;
    std::shared_ptr<const engine::display::Texture> whole = _atlas->getTexture("progress_bar");
    if (!whole) return;
    const float width = static_cast<float>(whole->width() * fillPercent() / 100.0);
    // At value 0 the clip would have no width, so the image is hidden instead.
    if (width <= 0) {
        fill->setVisible(false);
        return;
    }
    fill->setVisible(true);
    fill->setTexture(engine::display::Texture::sub(whole, {0, 0, width, static_cast<float>(whole->height())}));
    fill->readjustSize();
}

}  // namespace client::welcome
