#pragma once

#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::audio {

// The one function of ALSA's library the engine calls: SDL opens the library itself to reach
// the sound card, and where there is none, ALSA prints every step of its failed search to
// stderr (eight lines and more) before SDL reports the failure the device traces in one line.
// Opened at run time, as SDL opens it, so a machine without ALSA runs all the same.
struct AlsaLibrary {
    // ALSA's error printer: source file, line, function, error number, printf format.
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

    // The library, loaded once for the process; null where it is missing, with the reason in
    // `error`.
    static const AlsaLibrary* load(std::string& error);

    bool resolve(core::SharedLibrary& library, std::string& error);

    // Null restores ALSA's own printer.
    int (*setErrorHandler)(ErrorHandler handler) = nullptr;
};

}  // namespace engine::audio
