#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"
#include "engine/display/Animatable.h"
#include "engine/display/Transitions.h"

namespace engine::display {

class DelayedCall;
class DisplayObject;
class Tween;

// The frame clock: advances animatables by the seconds elapsed. An added object stays owned
// by its owner; the juggler holds a handle and drops it once it is destroyed. Tweens and
// delayed calls made here belong to the juggler but are tied to an owner: when the owner is
// gone they stop without calling anything. Adding and removing during a step is safe;
// objects added during a step first advance in the next one, and an owned object removed or
// finished during a step is destroyed after the step.
class Juggler : public core::Trackable, public Animatable {
public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The object must also be a core::Trackable (display objects, tweens, jugglers are).
    void add(Animatable& object);
    void remove(Animatable& object);
    bool contains(const Animatable& object) const;

    // A tween of the target's properties, owned here; stops when the target is destroyed.
    Tween& tween(DisplayObject& target, double seconds, std::string_view transition = Transitions::LINEAR);
    // A delayed call owned here; never called once the owner is destroyed.
    DelayedCall& delayCall(const core::Trackable& owner, std::function<void()> call, double delay);
    void removeTweens(const DisplayObject& target);
    bool containsTweens(const DisplayObject& target) const;
    // Removes everything.
    void purge();

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    std::size_t size() const;

private:
    struct Entry {
        Animatable* object = nullptr;
        core::NodeRef<core::Trackable> alive;  // the object itself
        core::NodeRef<core::Trackable> owner;  // for owned entries with an owner
        bool hasOwner = false;
        std::unique_ptr<Animatable> owned;
        const DisplayObject* tweenTarget = nullptr;
    };

    bool live(const Entry& e) const;
    void drop(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Animatable>> released_;
    int stepping_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine::display
