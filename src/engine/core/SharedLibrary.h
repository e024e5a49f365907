#pragma once

#include <string>
#include <string_view>

namespace engine::core {

// A system library opened at run time instead of at start: a program that links a library
// pays for loading it (and everything it pulls in) before its first line runs, so one that
// is needed only later is opened when first used. The library stays loaded while this lives.
class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library of that file name (as the system looks libraries up); when it cannot,
    // the result is not open and error() says which library and why.
    static SharedLibrary open(const std::string& fileName);

    bool isOpen() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& fileName() const { return fileName_; }

    // The address of a function of the library (or of one it depends on), or null, with the
    // reason kept in error().
    void* symbol(const char* name);

    // Resolves a function into `target`; false (and the reason in error()) when it is missing.
    template <class Function>
    bool resolve(Function*& target, const char* name) {
        target = reinterpret_cast<Function*>(symbol(name));
        return target != nullptr;
    }

private:
    void* handle_ = nullptr;
    std::string fileName_;
    std::string error_;
};

}  // namespace engine::core
