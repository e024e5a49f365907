#pragma once

#include <span>
#include <typeinfo>

#include "client/ui/data/PageClass.h"

namespace client::game::dataCenter {

// Which screen classes receive the values pushed under each UI data key, in delivery order. A
// row names its screen; it registers once the row also says how to make the class (a screen
// class joins by giving its row `&UiKeyRegistry::screen<Class>`).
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
};

}  // namespace client::game::dataCenter
