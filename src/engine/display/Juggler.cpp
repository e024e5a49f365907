/*
 * Steps a list of entries, each pointing to an animatable, with handles that tell whether it and
 * its owner still exist. Callbacks run in the middle of a step and may change the list, so removal
 * has two stages: drop() empties an entry at once, and compact() erases emptied entries and
 * destroys owned objects when no step is running.
 */
#include "engine/display/Juggler.h"

#include <algorithm>
#include <cassert>

#include "engine/display/DelayedCall.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Tween.h"

namespace engine::display {

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

void Juggler::add(Animatable& object) {
    auto* trackable = dynamic_cast<core::Trackable*>(&object);
    assert(trackable && "a juggler advances only trackable objects");
    // Only live entries count as contained, so an object removed earlier in a step can be added
    // again and gets a fresh entry.
    if (!trackable || contains(object)) return;
    Entry e;
    e.object = &object;
    e.alive = trackable;
    entries_.push_back(std::move(e));
}

void Juggler::remove(Animatable& object) {
    for (auto& e : entries_)
        if (e.object == &object) drop(e);
    if (stepping_ == 0) compact();
}

bool Juggler::contains(const Animatable& object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.object == &object && live(e); });
}

Tween& Juggler::tween(DisplayObject& target, double seconds, std::string_view transition) {
    auto t = std::make_unique<Tween>(target, seconds, transition);
    Tween& ref = *t;
    Entry e;
    e.object = &ref;
    e.alive = static_cast<core::Trackable*>(&ref);
    e.owner = static_cast<core::Trackable*>(&target);
    e.hasOwner = true;
    e.tweenTarget = &target;
    e.owned = std::move(t);
    entries_.push_back(std::move(e));
    return ref;
}

DelayedCall& Juggler::delayCall(const core::Trackable& owner, std::function<void()> call, double delay) {
    auto d = std::make_unique<DelayedCall>(std::move(call), delay);
    DelayedCall& ref = *d;
    Entry e;
    e.object = &ref;
    e.alive = static_cast<core::Trackable*>(&ref);
    e.owner = const_cast<core::Trackable*>(&owner);
    e.hasOwner = true;
    e.owned = std::move(d);
    entries_.push_back(std::move(e));
    return ref;
}

void Juggler::removeTweens(const DisplayObject& target) {
    for (auto& e : entries_)
        if (e.object && e.tweenTarget == &target) drop(e);
    if (stepping_ == 0) compact();
}

bool Juggler::containsTweens(const DisplayObject& target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.tweenTarget == &target && live(e); });
}

void Juggler::purge() {
    for (auto& e : entries_) drop(e);
    if (stepping_ == 0) compact();
}

std::size_t Juggler::size() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return live(e); }));
}

// An entry whose owner is gone counts as dead even while its own object still exists.
bool Juggler::live(const Entry& e) const { return e.object && e.alive && (!e.hasOwner || e.owner); }

void Juggler::drop(Entry& e) {
    e.object = nullptr;
    e.tweenTarget = nullptr;
    // The object may be the one whose advanceTime() is running, so it is parked here rather than
    // destroyed on the spot.
    if (e.owned) released_.push_back(std::move(e.owned));
}

void Juggler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.object; }),
                   entries_.end());
    // Moving the list out first: a destructor may add or remove entries of its own.
    auto released = std::move(released_);
    released_.clear();
}

void Juggler::advanceTime(double seconds) {
    core::NodeRef<Juggler> self(this);
    elapsed_ += seconds;
    // A count rather than a flag: when a callback steps this juggler again, the inner step must
    // not compact the list under the outer loop.
    ++stepping_;
    // Entries appended by callbacks lie past this count and wait for the next step. None are
    // erased meanwhile, so the indices stay valid.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!live(entries_[i])) {
            if (entries_[i].object) drop(entries_[i]);
            continue;
        }
        Animatable* object = entries_[i].object;
        core::NodeRef<core::Trackable> alive = entries_[i].alive;
        object->advanceTime(seconds);
        // Nothing of the juggler may be touched after that, not even the step count.
        if (!self) return;  // a callback destroyed this juggler
        // The entry vector may have grown meanwhile, so it is indexed again.
        if (entries_[i].object == object && (!alive || object->isComplete())) drop(entries_[i]);
    }
    --stepping_;
    if (stepping_ == 0) compact();
}

}  // namespace engine::display
