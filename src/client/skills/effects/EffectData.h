#pragma once

#include <memory>

#include "engine/codec/Json.h"

namespace engine::display {
class DisplayObject;
}

namespace client::skills::effects {

// What a screen hands to one effect of a set: a value (a round index, a skill id, an object
// such as {equipId, level}), or a display object the effect puts into its clip (a recruit
// card). Copies share the display object; the first effect that takes it owns it.
class EffectData {
public:
    EffectData() = default;
    EffectData(int value) : _value(value) {}                             // NOLINT: a plain value is the common case
    EffectData(engine::codec::Json value) : _value(std::move(value)) {}  // NOLINT
    explicit EffectData(std::unique_ptr<engine::display::DisplayObject> display);

    const engine::codec::Json& value() const { return _value; }
    // The value as an int: a number (its whole part) or 0 for anything else.
    int asInt() const;
    // A member of an object value as an int (0 when absent or not a number), or as a number.
    int intAt(const char* key) const;
    double numberAt(const char* key) const;

    bool hasDisplay() const;
    // The display object, once: later calls (and other copies) get null.
    std::unique_ptr<engine::display::DisplayObject> takeDisplay() const;

private:
    engine::codec::Json _value;
    std::shared_ptr<std::unique_ptr<engine::display::DisplayObject>> _display;
};

}  // namespace client::skills::effects
