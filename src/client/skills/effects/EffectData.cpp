/*
 * Reads ints and doubles out of a JSON value, with 0 for a missing member, a value that is no
 * object or a member that is no number, and hands over a display object kept in a slot that copies
 * share.
 */
#include "client/skills/effects/EffectData.h"

#include <cmath>
#include <limits>

#include "engine/display/DisplayObject.h"

namespace client::skills::effects {

namespace {

int toInt(const engine::codec::Json* v) {
    if (!v || !v->is_number()) return 0;
    if (v->is_number_integer()) {
        const auto n = v->get<long long>();
        if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return int(n);
    }
    const double d = std::trunc(v->get<double>());
    if (!std::isfinite(d)) return 0;
    // Clamped before the cast, because converting a double outside the int range is undefined: 3e9
    // gives 2147483647, while -2.7 was already cut to -2 above.
    if (d >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(d);
}

const engine::codec::Json* member(const engine::codec::Json& value, const char* key) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

}  // namespace

EffectData::EffectData(std::unique_ptr<engine::display::DisplayObject> display)
    : _display(std::make_shared<std::unique_ptr<engine::display::DisplayObject>>(std::move(display))) {}

int EffectData::asInt() const { return toInt(&_value); }

int EffectData::intAt(const char* key) const { return toInt(member(_value, key)); }

double EffectData::numberAt(const char* key) const {
    const auto* v = member(_value, key);
    return v && v->is_number() ? v->get<double>() : 0;
}

bool EffectData::hasDisplay() const { return _display && *_display; }

// Moving out of the shared slot leaves null in it, so hasDisplay turns false for every copy at
// once.
std::unique_ptr<engine::display::DisplayObject> EffectData::takeDisplay() const {
    return _display ? std::move(*_display) : nullptr;
}

}  // namespace client::skills::effects
