#pragma once

#include <type_traits>

#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::ui::data {

// Where a raised window goes.
enum class Show {
    // A modal pop-up, at once.
    POP_UP,
    // The delayed pop-up queue: shown next when it is popped.
    QUEUED,
    // The back of that queue: shown after every window already waiting.
    QUEUED_LAST,
};

// The window a key's row made and its view of it; none when the key's window is not part of
// the game yet.
struct Opened {
    const engine::core::Trackable* window = nullptr;
    void* view = nullptr;
};
Opened openWindowOf(const void* key, const void* record, Show show);

// Opens the window of an open key, made by the key's row of the window table from the record,
// and gives the key's view of it (a pop-up, or waiting in the queue) as a stored reference.
template <class Record, class View>
engine::core::InterfaceRef<View> openWindow(const kit::OpenKey<Record, View>& key,
                                            const std::type_identity_t<Record>& record, Show show = Show::POP_UP) {
    const Opened opened = openWindowOf(&key, &record, show);
    if (!opened.window) return {};
    return engine::core::InterfaceRef<View>(*opened.window, static_cast<View*>(opened.view));
}

// The same for a window made from nothing.
template <class View>
engine::core::InterfaceRef<View> openWindow(const kit::OpenKey<kit::NoRecord, View>& key, Show show = Show::POP_UP) {
    return openWindow(key, kit::NoRecord{}, show);
}

}  // namespace client::ui::data
