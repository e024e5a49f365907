/*
 * Reads numbers, texts and flags out of JSON from outside, giving nothing or a fallback where a
 * value does not fit. The number and flag readers all go through checkedLong, so they agree on
 * what counts as a number. Members are looked up by find, which also notes the key asked for.
 */
#include "devserver/world/Payload.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace devserver::world {

namespace {

// 2^63: the first double past the range of a long long (every double below it converts).
constexpr double LONG_LIMIT = 9223372036854775808.0;

// An empty text or a lone minus has no digits and is refused; from_chars then refuses a value out
// of range. "-042" gives -42.
std::optional<long long> decimalText(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = begin != end && *begin == '-' ? begin + 1 : begin;
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    long long value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<long long> checkedLong(const Json& value) {
    // Unsigned values come first because is_number_integer is true for them too, and one above the
    // long long maximum would not survive the plain read below.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 5.0 passes as 5, 5.5 does not. -2^63 itself fits a long long while 2^63 does not, hence
        // the uneven comparisons; casting a double out of range would be undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -LONG_LIMIT || d >= LONG_LIMIT) return std::nullopt;
        return static_cast<long long>(d);
    }
    if (value.is_string()) return decimalText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> checkedInt(const Json& value) {
    const std::optional<long long> n = checkedLong(value);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

Payload::Payload(Json data) : data_(std::move(data)) {}

const Json* Payload::find(std::string_view key) const {
    // Noted before the lookup, so absent keys are recorded as well.
    if (std::find(keysRead_.begin(), keysRead_.end(), key) == keysRead_.end()) keysRead_.emplace_back(key);
    if (!data_.is_object()) return nullptr;
    const auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

std::optional<int> Payload::intAt(std::string_view key) const {
    const Json* v = find(key);
    return v ? checkedInt(*v) : std::nullopt;
}

std::optional<long long> Payload::longAt(std::string_view key) const {
    const Json* v = find(key);
    return v ? checkedLong(*v) : std::nullopt;
}

std::string Payload::text(std::string_view key, std::string fallback) const {
    const Json* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool Payload::flag(std::string_view key, bool fallback) const {
    const Json* v = find(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    const std::optional<long long> n = checkedLong(*v);
    // Through checkedLong the texts "0" and "1" count here too; 2 gives the fallback.
    return n && (*n == 0 || *n == 1) ? *n == 1 : fallback;
}

const Json& Payload::member(std::string_view key) const {
    // Static, so the reference returned for an absent key stays valid after the call.
    static const Json none;
    const Json* v = find(key);
    return v ? *v : none;
}

}  // namespace devserver::world
