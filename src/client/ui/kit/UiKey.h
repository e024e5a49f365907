#pragma once

#include <string_view>

namespace client::ui::kit {

// The record of a UI data key whose record is not decided yet: nothing can push under such
// a key or take it until the key names its record.
struct Unassigned;

// A UI data key: the text a value is stored under, and the type of the record pushed under
// it. Pushing (GameHandle::sendDataToUI) and taking (TakesKey) check the type when they compile.
// The key converts to its text for the stores that are keyed by text.
template <class Record>
struct UiKey {
    using RecordType = Record;

    const char* text;

    constexpr operator const char*() const { return text; }
    constexpr std::string_view name() const { return text; }
};

template <class Key>
using RecordOf = typename Key::RecordType;

}  // namespace client::ui::kit
