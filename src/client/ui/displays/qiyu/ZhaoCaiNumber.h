#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::displays::qiyu {

// One digit reel of the fortune slot: a window one digit high through which a strip of digit
// pictures ("red_0" to "red_9" of the number atlas) scrolls upward, slows down and stops on its
// digit. The owner sets the digit (count) and the laps (maxLoopTime), starts the spin and is
// called back once it has stopped. The motion is counted in frames, not time: every frame the
// strip moves up by the speed (first two fifths of a digit, slowing by one pixel a frame down
// to five during the last nine digit steps) and takes at most one digit step. It lays itself
// out in design pixels; the screen draws it at the layout scale.
class ZhaoCaiNumber : public engine::display::Sprite, public engine::display::Animatable {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr float WINDOW_WIDTH = 26;
    static constexpr float WINDOW_HEIGHT = 42;
    static constexpr int SLOWEST = 5;
    static constexpr int STRIP = 4;

    // The second atlas is accepted and not used.
    ZhaoCaiNumber(Atlas numbers, Atlas other, int digit);
    ~ZhaoCaiNumber() override;

    // The digit to rest and stop on; one outside 0 to 9 is clamped.
    void setCount(int digit);
    int count() const { return _count; }
    // Laps (the strip passing from 9 to 0) before the reel may stop; fewer than one counts as one.
    int maxLoopTime = 0;
    // Called once when a spin has ended.
    std::function<void()> effectEndFun;
    // Where a spin starts: a digit 0 to 9 (random unless set, for tests).
    std::function<int()> randomDigit;

    // Starts a spin; one running is abandoned without its call.
    void startEffect();
    void advanceTime(double seconds) override;
    // Forgets the call, stops a running spin and drops everything drawn.
    void dispose() override;

    bool spinning() const { return _spinning; }
    // The strip, top to bottom (empty at rest), the digit entering the window, the laps done
    // and the speed in design pixels a frame.
    std::vector<engine::display::Image*> strip() const;
    int playCount() const { return _playCount; }
    int loopTime() const { return _loopTime; }
    int speed() const { return _speed; }
    engine::display::Image* numberImage() const { return _numberImage.get(); }

private:
    std::unique_ptr<engine::display::Image> digitImage(int digit) const;
    void clearStrip();
    void leaveClock();
    void end();

    Atlas _atlas;
    engine::core::NodeRef<engine::display::Image> _numberImage;
    engine::core::NodeRef<engine::display::Sprite> _effectPane;
    std::vector<engine::core::NodeRef<engine::display::Image>> _images;
    int _count = 0;
    int _playCount = 0;
    int _loopTime = 0;
    int _speed = 0;
    float _digitHeight = WINDOW_HEIGHT;
    bool _spinning = false;
    bool _ending = false;
    bool _onClock = false;
};

}  // namespace client::ui::displays::qiyu
