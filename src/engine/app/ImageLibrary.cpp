#include "engine/app/ImageLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::app {
namespace {

// The file name of SDL_image 2's ABI, as the dynamic linker would have looked it up.
constexpr const char* IMAGE_LIBRARY_FILE = "libSDL2_image-2.0.so.0";

}  // namespace

const ImageLibrary* ImageLibrary::load(std::string& error) {
    return core::loadOnce<ImageLibrary>(IMAGE_LIBRARY_FILE, error);
}

bool ImageLibrary::resolve(core::SharedLibrary& l, std::string&) {
    return l.resolve(loadFile, "IMG_Load") && l.resolve(loadRw, "IMG_Load_RW") && l.resolve(savePng, "IMG_SavePNG");
}

}  // namespace engine::app
