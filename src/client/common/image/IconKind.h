#pragma once

#include <string>

namespace client::common::image {

class ResTextureImageBase;

// What one icon class answers: where its row, atlas and region are, and the sizes it shows
// and reports. The icon classes differ only in these.
struct IconKind {
    using PathRule = std::string (*)(ResTextureImageBase& icon);

    // The table of the row; null for the table of the id's kind by the item id scheme.
    const char* table;
    // The sheet whose entry of the id is the row ("items"); null for the row of the id.
    const char* sheet;
    // The atlas path below "texture/"; empty when there is nothing to load.
    PathRule path;
    // The dotted path of the region name inside the row.
    const char* region;
    // The side the picture is shown at; 0 for its own size.
    float picture;
    // The reported size: 0 for the picture's (or the predicted) size times the UI scale, else
    // these design pixels, times the UI scale when `scaled`.
    float width;
    float height;
    bool scaled;
};

}  // namespace client::common::image
