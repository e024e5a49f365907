#pragma once

#include <functional>
#include <memory>
#include <string>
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

    template <class T>
    static PageClass of(std::string className) {
        return PageClass{std::type_index(typeid(T)), std::move(className),
                         [] { return std::unique_ptr<components::VJBaseControl>(std::make_unique<T>()); },
                         [](const components::VJBaseControl& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }

    bool operator==(const PageClass& other) const { return type == other.type; }
};

}  // namespace client::ui::data
