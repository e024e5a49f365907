/*
 * Scrolls a strip of four digit pictures through a clipped pane and swaps it for one still picture
 * when the spin is over. startEffect() hides the still picture, builds the strip and joins the
 * stage's juggler; advanceTime() then moves, refills and slows the strip until end() restores rest
 * and calls the owner. During a spin _images[1] shows _playCount, and a step has to change both
 * together. Count and laps are compared with the progress while the reel runs, so they belong set
 * before the start.
 */
#include "client/ui/displays/qiyu/ZhaoCaiNumber.h"

#include <algorithm>
#include <random>
#include <string>

#include "client/ui/UiStage.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::qiyu {

namespace {

// Adding ten before the second remainder brings negatives into range: -1 becomes 9, and 12 becomes
// 2.
int wrapped(int digit) { return ((digit % 10) + 10) % 10; }

int anyDigit() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 9)(engine);
}

}  // namespace

ZhaoCaiNumber::ZhaoCaiNumber(Atlas numbers, Atlas, int digit) : randomDigit(&anyDigit), _atlas(std::move(numbers)) {
    auto pane = std::make_unique<engine::display::Sprite>();
    pane->setClipRect(engine::display::Rectangle{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT});
    _effectPane = &addChild(std::move(pane));
    setCount(digit);
}

// The juggler holds a handle and drops a destroyed reel itself. Looking the stage up here would
// be wrong when the reel goes with the stage: the stage is then already half destroyed.
ZhaoCaiNumber::~ZhaoCaiNumber() = default;

std::unique_ptr<engine::display::Image> ZhaoCaiNumber::digitImage(int digit) const {
    auto image = std::make_unique<engine::display::Image>(
        _atlas ? _atlas->getTexture("red_" + std::to_string(wrapped(digit))) : nullptr);
    image->readjustSize();
    return image;
}

void ZhaoCaiNumber::setCount(int digit) {
    _count = std::clamp(digit, 0, 9);
    if (!_atlas) return;
    // A replacement keeps the old picture's visibility and stays hidden during a spin, so a new
    // count does not show through the moving strip.
    const bool shown = !_numberImage || _numberImage->visible();
    if (auto* old = _numberImage.get()) old->removeFromParent(true);
    auto image = digitImage(_count);
    image->setVisible(shown && !_spinning);
    _numberImage = &addChild(std::move(image));
}

std::vector<engine::display::Image*> ZhaoCaiNumber::strip() const {
    std::vector<engine::display::Image*> shown;
    for (const auto& image : _images)
        if (image) shown.push_back(image.get());
    return shown;
}

void ZhaoCaiNumber::clearStrip() {
    for (auto& image : _images)
        if (auto* shown = image.get()) shown->removeFromParent(true);
    _images.clear();
}

void ZhaoCaiNumber::leaveClock() {
    if (!_onClock) return;
    _onClock = false;
    if (auto* stage = UiStage::get()) stage->juggler().remove(*this);
}

void ZhaoCaiNumber::startEffect() {
    if (auto* resting = _numberImage.get()) resting->setVisible(false);
    clearStrip();
    _playCount = wrapped(randomDigit ? randomDigit() : anyDigit());
    auto* pane = _effectPane.get();
    if (!pane) return;
    for (int i = 0; i < STRIP; ++i) {
        auto image = digitImage(_playCount - 1 + i);
        _digitHeight = image->height() > 0 ? image->height() : WINDOW_HEIGHT;
        // The four pictures start at -1, 0, 1 and 2 digit heights. For a start digit of 0 they
        // show 9, 0, 1 and 2, with 0 in the window.
        image->setPosition(0, (static_cast<float>(i) - 1) * _digitHeight);
        _images.emplace_back(&pane->addChild(std::move(image)));
    }
    _loopTime = 0;
    // A digit 42 high gives 84 / 5, cut to 16 pixels a frame.
    _speed = static_cast<int>(2 * _digitHeight / 5);
    _spinning = true;
    _ending = false;
    // A restarted spin is still on the juggler and must not be added twice.
    if (!_onClock)
        if (auto* stage = UiStage::get()) {
            stage->juggler().add(*this);
            _onClock = true;
        }
}

void ZhaoCaiNumber::advanceTime(double) {
    if (!_spinning) return;
    if (_ending) return end();
    const int laps = std::max(1, maxLoopTime);
    auto* entering = _images.size() > 1 ? _images[1].get() : nullptr;
    // The stop needs the last lap, the right digit and that digit partly in the window; the strip
    // then stands for one frame before end() runs.
    if (entering && _loopTime == laps && _playCount == _count && entering->y() > 0 && entering->y() < WINDOW_HEIGHT) {
        _ending = true;
        return;
    }
    // True while fewer than ten steps remain: with three laps and count 4 it first holds at
    // _loopTime 2, digit 5, as 15 > 14, nine steps ahead of the stop.
    if (10 * (_loopTime - 1) + _playCount > 10 * (laps - 2) + _count && _speed > SLOWEST) _speed -= 1;
    for (auto& image : _images)
        if (auto* shown = image.get()) shown->setY(shown->y() - static_cast<float>(_speed));
    auto* first = _images.empty() ? nullptr : _images.front().get();
    if (!first || first->y() > -first->height()) return;
    if (++_playCount > 9) {
        _playCount = 0;
        ++_loopTime;
    }
    const auto* last = _images.back().get();
    auto image = digitImage(_playCount + 2);
    // Placed under the last picture, wherever that is now, so the pixels by which a step
    // overshoots leave no gap.
    image->setPosition(0, last ? last->y() + last->height() : first->y() + STRIP * _digitHeight);
    if (auto* pane = _effectPane.get()) _images.emplace_back(&pane->addChild(std::move(image)));
    first->removeFromParent(true);
    _images.erase(_images.begin());
}

void ZhaoCaiNumber::end() {
    // The reel is fully at rest before the call, so a spin started from it registers with the
    // juggler anew instead of being removed by leaveClock().
    _spinning = false;
    _ending = false;
    leaveClock();
    clearStrip();
    if (auto* resting = _numberImage.get()) resting->setVisible(true);
    if (effectEndFun) {
        // The call may start the next spin or drop the reel: it runs last, on a copy.
        const auto call = effectEndFun;
        call();
    }
}

void ZhaoCaiNumber::dispose() {
    effectEndFun = nullptr;
    _spinning = false;
    leaveClock();
    clearStrip();
    if (auto* resting = _numberImage.get()) resting->removeFromParent(true);
    if (auto* pane = _effectPane.get()) pane->removeFromParent(true);
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu
