#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver::world {

using Json = nlohmann::ordered_json;

// The one checked reading of a number that came from outside (a payload member, an element
// of a payload list): a whole JSON number, or a text of decimal digits with an optional
// leading minus, that fits the type. Anything else is no number: a fraction, ±1e300, NaN, a
// value out of range (2147483648 for an int), blanks, a sign "+", hex, a word, null.
std::optional<long long> checkedLong(const Json& value);
std::optional<int> checkedInt(const Json& value);

// A command's form field "data" as a handler reads it: members by key, each number through
// the checked reading. Data that is no object (missing, not JSON, an array) reads as an
// object without members, so a handler meets only absent keys and refuses as it does for them.
class Payload {
public:
    Payload() = default;
    explicit Payload(Json data);

    // The data as it came (null when it was missing or not JSON).
    const Json& json() const { return data_; }
    bool isObject() const { return data_.is_object(); }
    bool has(std::string_view key) const { return find(key) != nullptr; }

    // The member's number when it is one that fits; nothing otherwise.
    std::optional<int> intAt(std::string_view key) const;
    std::optional<long long> longAt(std::string_view key) const;
    int intOr(std::string_view key, int fallback) const { return intAt(key).value_or(fallback); }
    long long longOr(std::string_view key, long long fallback) const { return longAt(key).value_or(fallback); }
    // A JSON text member; the fallback for anything else.
    std::string text(std::string_view key, std::string fallback = {}) const;
    // A JSON boolean, or a number 0 or 1; the fallback for anything else.
    bool flag(std::string_view key, bool fallback) const;
    // The member as it is (a list, an object); null when absent.
    const Json& member(std::string_view key) const;

    // The keys handlers asked for, each once, in order: what a hostile-payload test fills in.
    const std::vector<std::string>& keysRead() const { return keysRead_; }

private:
    const Json* find(std::string_view key) const;

    Json data_;
    mutable std::vector<std::string> keysRead_;
};

}  // namespace devserver::world
