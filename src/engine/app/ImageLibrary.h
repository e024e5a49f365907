#pragma once

#include <SDL_image.h>

#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::app {

// SDL_image, opened when the first picture is read or written rather than linked: with the
// codecs it pulls in (TIFF, WebP, JPEG and theirs) it lengthened the client's start, and the
// first frame reads no picture. The functions the engine uses, by their SDL_image names without
// the "IMG_" prefix.
struct ImageLibrary {
    // The library, loaded once for the process; null when it cannot be loaded, with the
    // reason in `error`.
    static const ImageLibrary* load(std::string& error);

    bool resolve(core::SharedLibrary& library, std::string& error);

    decltype(&IMG_Load) loadFile = nullptr;
    decltype(&IMG_Load_RW) loadRw = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
};

}  // namespace engine::app
