#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// One named region of an atlas description: where it lies in the texture and, for a
// trimmed picture, the frame it is placed in.
struct AtlasRegion {
    std::string name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool hasFrame = false;
    double frameX = 0;
    double frameY = 0;
    double frameWidth = 0;
    double frameHeight = 0;
};

struct AtlasXmlResult {
    std::vector<AtlasRegion> regions;
    std::string imagePath;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads a `TextureAtlas` element with its `SubTexture` children. Regions without a name
// or with a negative or non-numeric size are errors; so is a document with no atlas.
AtlasXmlResult parseAtlasXml(std::string_view text);

}  // namespace engine::codec
