/*
 * Keeps pairs of key and handler, and runs the handlers whose key equals the pushed one.
 */
#include "client/ui/kit/TakesKey.h"

namespace client::ui::kit {

bool KeyTaker::take(std::string_view key, const croe::UiData& value) const {
    bool taken = false;
    // The loop does not stop at a match: handlers accepted under the same key all run, in order.
    for (const auto& [name, fn] : _keys)
        if (name == key) {
            fn(value);
            taken = true;
        }
    return taken;
}

bool KeyTaker::takesKey(std::string_view key) const {
    for (const auto& entry : _keys)
        if (entry.first == key) return true;
    return false;
}

void KeyTaker::accept(std::string_view key, std::function<void(const croe::UiData&)> take) {
    // Only a view of the key is kept, so its characters must outlive this object.
    _keys.emplace_back(key, std::move(take));
}

}  // namespace client::ui::kit
