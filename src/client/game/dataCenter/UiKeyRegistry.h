#pragma once

#include <span>
#include <typeinfo>

#include "client/ui/data/PageClass.h"
#include "client/ui/kit/TakesKey.h"

namespace client::game::dataCenter {

// Which screen classes receive the values pushed under each UI data key, in delivery order. A
// row names its screen; it registers once the row also says how to make the class: a screen
// class joins with `UiKeyRegistry::row<KEY, Class>("Class")`, which compiles only when the
// class takes the key (kit::TakesKey<KEY>). A row made with `pending` waits for its screen.
class UiKeyRegistry {
public:
    struct Row {
        const char* key;
        const char* screen;
        ui::data::PageClass (*cla)();
    };

    UiKeyRegistry() = delete;

    static std::span<const Row> rows();

    template <class Screen>
    static ui::data::PageClass screen() {
        return ui::data::PageClass::of<Screen>(typeid(Screen).name());
    }
    template <const auto& Key, class Screen>
    requires ui::kit::TakesKeyOf<Screen, Key>
    static constexpr Row row(const char* name) { return {Key.text, name, &screen<Screen>}; }
    static constexpr Row pending(const char* key, const char* name) { return {key, name, nullptr}; }
};

}  // namespace client::game::dataCenter
