#pragma once

#include <filesystem>
#include <string>

#include "PlaceholderArt.h"

namespace respack {

// The per-kind icon atlases under PACK_ROOT/texture/, drawn for every row of the table
// sources in SOURCE_DIR that names an icon region: each kind's small icons spread over three
// atlases by the id's remainder ("<kind>/smallIcon_<id mod 3>"), its large and name pictures
// in one atlas per id ("<kind>/<kind>_<id>"), face icons over ten ("Face/icon/icon_<id mod
// 10>") and bodies with their name pictures ("Face/body/Face_<n>").
ArtReport writeIconArt(const std::filesystem::path& sourceDir, const std::filesystem::path& packRoot,
                       const std::string& fontFile);

}  // namespace respack
