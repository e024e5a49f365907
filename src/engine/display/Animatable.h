#pragma once

namespace engine::display {

// Something a juggler advances. A juggler only advances objects that are also
// core::Trackable, so it can tell when one is gone.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // A finished object leaves its juggler after the step.
    virtual bool isComplete() const { return false; }
};

}  // namespace engine::display
