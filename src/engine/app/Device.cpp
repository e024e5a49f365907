/*
 * Gathers system facts from SDL and uname, and switches SDL's screen saver to match the wanted
 * state.
 */
#include "engine/app/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace engine::app {

DeviceFacts Device::detect() {
    DeviceFacts facts;
    const std::string platform = SDL_GetPlatform();
    facts.osName = platform;
    facts.manufacturer = "Desktop " + platform;
    utsname names{};
    // On failure the OS name stays the bare platform and the architecture stays empty.
    if (uname(&names) == 0) {
        facts.osName += std::string(" ") + names.release;
        facts.cpuArchitecture = names.machine;
    }
    float ddpi = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) facts.dpi = ddpi;
    return facts;
}

void Device::setKeepAwake(bool on) {
    keepAwake_ = on;
    // Without SDL's video only the flag is recorded.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::app
