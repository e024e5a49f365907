#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine::app {

// Classes by qualified name ("game.mod.FightModule"), each with a factory that makes an
// instance as a given base type. Code modules are linked into the executable: a module is a
// named function that registers its classes, and "loading" it runs that function once.
// Nothing is ever loaded or run from a file.
class ClassRegistry {
public:
    template <class Base>
    using Factory = std::function<std::unique_ptr<Base>()>;
    using ModuleClasses = std::function<void(ClassRegistry&)>;

    static ClassRegistry& instance();

    // Registers (or replaces) a class made as Base.
    template <class Base>
    void registerClass(std::string qualifiedName, Factory<Base> factory) {
        classes_[std::move(qualifiedName)] =
            Entry{std::type_index(typeid(Base)), std::make_shared<Factory<Base>>(std::move(factory))};
    }

    // A new instance, or null when the name is unknown or was registered with another base.
    template <class Base>
    std::unique_ptr<Base> create(std::string_view qualifiedName) const {
        auto it = classes_.find(qualifiedName);
        if (it == classes_.end() || it->second.base != std::type_index(typeid(Base))) return nullptr;
        const auto& factory = *static_cast<const Factory<Base>*>(it->second.factory.get());
        return factory ? factory() : nullptr;
    }

    bool hasClass(std::string_view qualifiedName) const { return classes_.find(qualifiedName) != classes_.end(); }

    void defineModule(std::string name, ModuleClasses registerClasses);
    // Registers the module's classes the first time; false for a module that was never defined.
    bool loadModule(std::string_view name);
    bool moduleLoaded(std::string_view name) const;

    // Forgets every class and module (a fresh state for tests).
    void clear();

private:
    struct Entry {
        std::type_index base = std::type_index(typeid(void));
        std::shared_ptr<const void> factory;
    };
    struct Module {
        ModuleClasses registerClasses;
        bool loaded = false;
    };
    std::map<std::string, Entry, std::less<>> classes_;
    std::map<std::string, Module, std::less<>> modules_;
};

}  // namespace engine::app
