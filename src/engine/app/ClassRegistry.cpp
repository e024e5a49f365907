/*
 * Keeps modules by name until they are loaded; loading marks the entry, then runs its function,
 * which registers classes through the registry it is handed.
 */
#include "engine/app/ClassRegistry.h"

namespace engine::app {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::defineModule(std::string name, ModuleClasses registerClasses) {
    // Replacing a module also resets its mark, so the next load runs the new function.
    modules_[std::move(name)] = Module{std::move(registerClasses), false};
}

bool ClassRegistry::loadModule(std::string_view name) {
    auto it = modules_.find(name);
    if (it == modules_.end()) return false;
    if (it->second.loaded) return true;
    // Marked before the function runs, so modules that load each other end here instead of
    // recursing.
    it->second.loaded = true;
    // Copied out: the module may define or redefine modules while it registers.
    auto registerClasses = it->second.registerClasses;
    if (registerClasses) registerClasses(*this);
    return true;
}

bool ClassRegistry::moduleLoaded(std::string_view name) const {
    auto it = modules_.find(name);
    return it != modules_.end() && it->second.loaded;
}

void ClassRegistry::clear() {
    classes_.clear();
    modules_.clear();
}

}  // namespace engine::app
