#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/croe/UiData.h"
#include "client/ui/kit/UiKey.h"

namespace client::ui::kit {

// Which key a pushed record came under: the first parameter of a screen's setData, so that a
// screen taking two keys of one record type has one override per key.
template <const auto& Key>
struct From {};

// The half of TakesKey that the hub sees: the keys an object takes and what to do with each.
class KeyTaker {
public:
    virtual ~KeyTaker() = default;

    // Hands the value to the object when it takes the key; false when it does not.
    bool take(std::string_view key, const croe::UiData& value) const;
    bool takesKey(std::string_view key) const;

protected:
    KeyTaker() = default;
    KeyTaker(const KeyTaker&) = delete;
    KeyTaker& operator=(const KeyTaker&) = delete;
    void accept(std::string_view key, std::function<void(const croe::UiData&)> take);

private:
    std::vector<std::pair<std::string_view, std::function<void(const croe::UiData&)>>> _keys;
};

// A screen takes the records pushed under a key by deriving from TakesKey<KEY> (once per key,
// beside its control base) and overriding setData(From<KEY>, record). Only a key of that
// record type can be pushed, so the record needs no check; it is never null.
template <const auto& Key>
class TakesKey : public virtual KeyTaker {
public:
    using Record = RecordOf<std::remove_cvref_t<decltype(Key)>>;
    static_assert(!std::is_same_v<Record, Unassigned>, "the key names no record type yet");

    TakesKey() {
        accept(Key.name(), [this](const croe::UiData& value) {
            if (auto record = value.get<Record>()) setData(From<Key>{}, record);
        });
    }

    virtual void setData(From<Key>, const std::shared_ptr<Record>& record) = 0;
};

template <class Screen, const auto& Key>
concept TakesKeyOf = std::derived_from<Screen, TakesKey<Key>>;

}  // namespace client::ui::kit
