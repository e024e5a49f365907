#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/frelk/ClipImport.h"
#include "engine/codec/JsonFwd.h"

namespace pugi {
class xml_node;
}

namespace engine::display {
class DisplayObject;
class Image;
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::frelk {

// Builds a clip from a clip description (the parsed "-clipData.xml") and its ATF textures.
// Every object of the description becomes one display object, made once: groups and
// pictures, and a ConvertedClip for each animation, object 0 being the root. All pictures
// share the textures of the clip's atlases, which the root holds.
//
// Options: `replace` puts the caller's display objects in place of the groups of those names
// (they become the clip's); `adjust` (a list of {name, value: {scaleX, scaleY, x, y}}) scales
// and shifts the frame children of a name in every frame; `mirrorNames` flips the frame
// children of those names horizontally when `side` equals `mirrorSide`.
//
// A description that breaks the format (an unknown type, an index or region that does not
// exist, too few textures, an animation without frames or scenes, an object with two parents
// or nested in a circle, or counts past the limits below) gives an error and no clip, and
// leaves the replacement objects in the caller's map.
class TimelineClipImporter {
public:
    TimelineClipImporter() = delete;

    // The border cut off every picture, in pixels.
    static constexpr int PADDING = 1;

    static constexpr int MAX_OBJECTS = 4096;
    static constexpr int MAX_ATLASES = 16;
    static constexpr int MAX_FRAMES = 4096;
    static constexpr int MAX_FRAME_CHILDREN = 1024;
    static constexpr int MAX_FRAME_ENTRIES = 1 << 20;
    static constexpr int MAX_SCENES = 256;
    static constexpr int MAX_LABELS = 256;
    static constexpr int MAX_DEPTH = 32;

    using ReplaceMap = std::map<std::string, std::unique_ptr<engine::display::DisplayObject>, std::less<>>;
    using Textures = std::span<const std::vector<std::uint8_t>>;

    // The description is the document or its `clipData` element. The textures stay the
    // caller's; `flag` is accepted for the callers' sake and changes nothing.
    static ClipImport importFromXMLReplace(const pugi::xml_node& description, Textures textures, bool flag = true,
                                           ReplaceMap* replace = nullptr, const engine::codec::Json* adjust = nullptr,
                                           int side = 1, const std::vector<std::string>* mirrorNames = nullptr,
                                           int mirrorSide = 2);
    static ClipImport importFromXML(const pugi::xml_node& description, Textures textures, bool flag = true);
    // The same build from textures already decoded, atlas i from texture i: callers that build
    // the clip again and again (every start of an effect) decode the bytes once and share the
    // texture. A null texture fails as undecodable bytes would.
    using DecodedTextures = std::span<const std::shared_ptr<const engine::display::Texture>>;
    static ClipImport importFromXMLReplace(const pugi::xml_node& description, DecodedTextures textures,
                                           bool flag = true, ReplaceMap* replace = nullptr,
                                           const engine::codec::Json* adjust = nullptr, int side = 1,
                                           const std::vector<std::string>* mirrorNames = nullptr, int mirrorSide = 2);

    // The picture of a region without its outermost PADDING pixels on every side: a region
    // of W x H (its frame's size when trimmed) gives (W - 2) x (H - 2).
    static std::unique_ptr<engine::display::Image> createImage(const engine::display::TextureAtlas& atlas,
                                                               std::string_view region);
    static std::shared_ptr<const engine::display::Texture> paddedTexture(
        const std::shared_ptr<const engine::display::Texture>& region);
};

}  // namespace client::frelk
