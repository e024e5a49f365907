#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/ClassRegistry.h"

namespace client::sorvell::utils {

// Finds a class of the running program by its qualified name, including the classes of the
// code modules loaded into it.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    // A maker of instances of the class, or null when no class of that name is registered.
    // The maker gives null when the class is not made as Base.
    template <class Base>
    static std::function<std::unique_ptr<Base>()> getClass(const std::string& qualifiedName) {
        auto& registry = engine::app::ClassRegistry::instance();
        if (!registry.hasClass(qualifiedName)) return nullptr;
        return [qualifiedName] { return engine::app::ClassRegistry::instance().create<Base>(qualifiedName); };
    }
};

}  // namespace client::sorvell::utils
