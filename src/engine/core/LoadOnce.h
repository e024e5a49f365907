#pragma once

#include <memory>
#include <string>

#include "engine/core/SharedLibrary.h"

namespace engine::core {

// The function table of a library opened at run time, loaded on the first call and kept for
// the whole process: objects destroyed during the program's exit may still call into it, so
// it is never closed. `Functions` is default-constructible and has
// `bool resolve(SharedLibrary&, std::string& error)`, which fills the table (and may start the
// library up). Null when the library or one of its functions is missing, with the reason in
// `error`. Safe to call from any thread.
template <class Functions>
const Functions* loadOnce(const char* fileName, std::string& error) {
    struct Loaded {
        SharedLibrary library;
        std::unique_ptr<Functions> functions;
        std::string error;
    };
    static const Loaded* const loaded = [fileName] {
        auto* state = new Loaded;
        state->library = SharedLibrary::open(fileName);
        auto functions = std::make_unique<Functions>();
        if (state->library.isOpen() && functions->resolve(state->library, state->error)) {
            state->functions = std::move(functions);
        } else if (state->error.empty()) {
            state->error = state->library.error();
        }
        return state;
    }();
    if (!loaded->functions) error = loaded->error;
    return loaded->functions.get();
}

}  // namespace engine::core
