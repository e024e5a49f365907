#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::common {

// The art compiled into the program: the atlas "MAIN" with the default game background
// "fm_ui_main_bg", and small solid-colour textures. Everything is made on first use and
// kept for the run.
class Assets {
public:
    Assets() = delete;

    // The embedded atlas of that name, made on the first request; null (and a trace) for
    // a name that has no embedded members.
    static std::shared_ptr<const engine::display::TextureAtlas> getAtlas(std::string_view name = "");

    // 8 x 8 opaque black and red, kept for the whole run. Callers scale them to cover an
    // area (a full-screen dimmer is the stage size times 0.125).
    static std::shared_ptr<const engine::display::Texture> BlackTexture();
    static std::shared_ptr<const engine::display::Texture> RedTexture();

    // The embedded members: the atlas description and the ATF texture of "MAIN".
    static std::string_view AtlasXmlFMUI_MAIN();
    static std::string_view PNGFMUI_MAIN();

    // Forgets the made textures and atlases (tests).
    static void reset();
};

}  // namespace client::common
