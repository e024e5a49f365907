#pragma once

#include <string_view>

namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::kit {

// The record of a window that is made from nothing: `OpenKey<NoRecord>`, raised without one.
struct NoRecord {};

// A window's open key: what a data manager raises to show a window, the type of the record the
// window is made from, and what the manager sees of the window it opened (the window itself, or
// an interface the window implements, for a manager that talks to its open window). The window
// table (src/client/compose) names the window of each key; raising compiles only with a record
// of the key's type, and a table row only with a window that is made from that record and is a
// View. The key is a static member of the manager that raises it (or of the manager that owns a
// window several managers raise); its address is its identity.
template <class Record, class View = components::VJBaseControl>
struct OpenKey {
    using RecordType = Record;
    using ViewType = View;

    const char* text;

    constexpr std::string_view name() const { return text; }
};

}  // namespace client::ui::kit
