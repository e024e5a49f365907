#include "engine/audio/AlsaLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::audio {
namespace {

// The file name of ALSA's library ABI, the one SDL opens.
constexpr const char* ALSA_LIBRARY_FILE = "libasound.so.2";

}  // namespace

const AlsaLibrary* AlsaLibrary::load(std::string& error) {
    return core::loadOnce<AlsaLibrary>(ALSA_LIBRARY_FILE, error);
}

bool AlsaLibrary::resolve(core::SharedLibrary& library, std::string&) {
    return library.resolve(setErrorHandler, "snd_lib_error_set_handler");
}

}  // namespace engine::audio
