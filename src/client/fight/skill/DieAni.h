#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::fight::skill {

// The death of a whole side in the contest round: an explosion, a pouring stream that drifts
// frame by frame, and six blood pictures one after another, all timed by the elapsed time it
// is advanced by. 1.5 s after play it calls its completion once; finished, it rests on its last
// pictures (explosion and blood picture 5) until it plays again.
class DieAni : public engine::display::Sprite, public engine::display::Animatable {
public:
    static constexpr int BLOOD_STEPS = 6;
    static constexpr double COMPLETE_AT = 1.5;
    static constexpr double REST_AFTER = 2;

    // The pictures come from the death atlas: "explode", "pour" and the "die_" frames; u is
    // the layout scale.
    DieAni(const engine::display::TextureAtlas& atlas, double u);
    ~DieAni() override;

    void advanceTime(double seconds) override;
    // From elapsed time 0 again.
    void play();
    // Called once, COMPLETE_AT after play; cleared once called.
    void setOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    bool hasOnComplete() const { return bool(_onComplete); }

    double totalTime() const { return _totalTime; }
    bool explodeShown() const;
    bool pourShown() const;
    // The blood picture shown, or -1.
    int bloodShown() const;
    float pourX() const;
    float pourY() const;
    // Kept by its bar for the whole run.
    void dispose() override {}

private:
    void showBlood(int index);

    double _u;
    engine::display::Image* _explode = nullptr;  // our own children, hidden while not shown
    engine::display::Image* _pour = nullptr;
    std::array<engine::display::Image*, BLOOD_STEPS> _blood{};
    double _totalTime = 0;
    std::function<void()> _onComplete;
};

}  // namespace client::fight::skill
