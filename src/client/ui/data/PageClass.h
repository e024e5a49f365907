#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace client::ui::components {
class VJBaseControl;
}

namespace client::ui::data {

// A control class as a value: made without arguments, and able to tell its instances (and
// those of its subclasses) apart from others.
struct PageClass {
    std::type_index type = std::type_index(typeid(void));
    std::string name;
    std::function<std::unique_ptr<components::VJBaseControl>()> create;
    std::function<bool(const components::VJBaseControl&)> isInstance;

    // A class made with arguments (a window opened with its record) can be told apart but not
    // made: its `create` is empty.
    template <class T>
    static PageClass of(std::string className) {
        std::function<std::unique_ptr<components::VJBaseControl>()> make;
        if constexpr (std::is_default_constructible_v<T>)
            make = [] { return std::unique_ptr<components::VJBaseControl>(std::make_unique<T>()); };
        return PageClass{std::type_index(typeid(T)), std::move(className), std::move(make),
                         [](const components::VJBaseControl& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }

    bool operator==(const PageClass& other) const { return type == other.type; }
};

}  // namespace client::ui::data
