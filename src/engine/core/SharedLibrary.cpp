/*
 * Loads a library with dlopen, finds functions in it with dlsym and unloads it on destruction. One
 * object owns a handle at a time: a move leaves the source empty, so dlclose runs once per load.
 * Failures are kept as text in error_, which a later successful lookup does not clear.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace engine::core {

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      fileName_(std::move(other.fileName_)),
      error_(std::move(other.error_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        if (handle_) dlclose(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        fileName_ = std::move(other.fileName_);
        error_ = std::move(other.error_);
    }
    return *this;
}

SharedLibrary SharedLibrary::open(const std::string& fileName) {
    SharedLibrary library;
    library.fileName_ = fileName;
    // Local: the library's names serve only the lookups made through this object.
    library.handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library.handle_) {
        const char* why = dlerror();
        library.error_ = "cannot load " + fileName + ": " + (why ? why : "unknown error");
    }
    return library;
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    // Drops any older error, so the dlerror() after a failed dlsym can only speak of this lookup.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) {
        const char* why = dlerror();
        error_ = fileName_ + " has no " + name + (why ? std::string(" (") + why + ")" : std::string());
    }
    return address;
}

}  // namespace engine::core
