/*
 * Builds all death pictures hidden in the constructor and afterwards only switches their
 * visibility and moves the pour. play resets the clock and the start positions, and advanceTime
 * then picks what shows from the summed time. The completion fires from inside advanceTime, so
 * nothing ends unless something keeps advancing the animation.
 */
#include "client/fight/skill/DieAni.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace client::fight::skill {

namespace {

// Blood picture i shows from BLOOD_MARKS[i - 1] (picture 0 from the start).
constexpr std::array<double, DieAni::BLOOD_STEPS> BLOOD_MARKS = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};

}  // namespace

DieAni::DieAni(const engine::display::TextureAtlas& atlas, double u) : _u(u) {
    setTouchable(false);
    auto picture = [this](std::shared_ptr<const engine::display::Texture> texture, double scale) {
        auto& image = addChild(std::make_unique<engine::display::Image>(std::move(texture)));
        image.setScale(float(scale));
        image.setTouchable(false);
        image.setVisible(false);
        return &image;
    };
    _explode = picture(atlas.getTexture("explode"), 2 * u);
    _pour = picture(atlas.getTexture("pour"), 0.5 * u);
    _pour->setX(float(-50 * u));
    _pour->setY(float(200 * u));
    auto frames = atlas.getTextures("die_");
    // All six images exist even when the atlas has fewer frames; a missing one gets a null
    // texture, so the code using _blood needs no null checks.
    for (std::size_t i = 0; i < _blood.size(); ++i) _blood[i] = picture(i < frames.size() ? frames[i] : nullptr, u);
    // Blood picture 0 sets the place of all six, centred on the explosion: widths 300 and 101
    // leave 199, half is 99.5, floored to 99.
    const float x = std::floor(float(int(_explode->width() - _blood[0]->width())) / 2);
    const float y = std::floor(float(int(_explode->height() - _blood[0]->height())) / 2);
    for (auto* blood : _blood) {
        blood->setX(x);
        blood->setY(y);
    }
}

DieAni::~DieAni() = default;

bool DieAni::explodeShown() const { return _explode->visible(); }
bool DieAni::pourShown() const { return _pour->visible(); }
float DieAni::pourX() const { return _pour->x(); }
float DieAni::pourY() const { return _pour->y(); }

int DieAni::bloodShown() const {
    for (std::size_t i = 0; i < _blood.size(); ++i)
        if (_blood[i]->visible()) return int(i);
    return -1;
}

void DieAni::showBlood(int index) {
    for (std::size_t i = 0; i < _blood.size(); ++i) _blood[i]->setVisible(int(i) == index);
}

void DieAni::advanceTime(double seconds) {
    if (_totalTime > REST_AFTER) return;
    _totalTime += seconds;
    const double t = _totalTime;
    if (t >= 0.1 && t <= 0.3) _explode->setVisible(true);
    // The pour drifts per displayed frame, not per second.
    if (t >= 0.1 && t <= 0.3) {
        _pour->setVisible(true);
        _pour->setX(_pour->x() + 5);
        _pour->setY(_pour->y() - 1);
    } else if (t > 0.3 && t <= 0.8) {
        _pour->setX(_pour->x() + 3);
        _pour->setY(_pour->y() + 1);
    } else if (t > 0.8 && t <= COMPLETE_AT) {
        _pour->setX(_pour->x() + 3);
        _pour->setY(_pour->y() + 2);
    }
    // The first mark above t picks the picture: 0.25 is past 0.1 and 0.2 but below 0.3, so picture
    // 2 shows. From 0.6 on no mark matches and the last picture shown stays.
    for (int i = 0; i < BLOOD_STEPS; ++i) {
        if (t < BLOOD_MARKS[std::size_t(i)]) {
            showBlood(i);
            break;
        }
    }
    if (t >= COMPLETE_AT && _onComplete) {
        // Taken out of the member before the call, so the callback can set a new completion or
        // play again without losing it or being called twice.
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        done();
    }
}

void DieAni::play() {
    _totalTime = 0;
    _explode->setVisible(false);
    _explode->setX(0);
    _explode->setY(0);
    _pour->setVisible(false);
    _pour->setX(float(-50 * _u));
    _pour->setY(float(200 * _u));
    // A finished run leaves this one visible; the other blood pictures are set by the next
    // advanceTime.
    _blood[BLOOD_STEPS - 1]->setVisible(false);
}

}  // namespace client::fight::skill
