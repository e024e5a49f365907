#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// The regions of the home's common windows in the shared atlases they are drawn from: the
// window frame, its panel, close button and captions in "ui_popupwindow", the big button skins
// in "ui_icon", the input and column panels in "ui_icon2"; other atlases get nothing.
void addWindowRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font);

// The tutorial overlay's own atlas "ui_guide2" (guide character, speech box, circle, arrow),
// written to PACK_ROOT/resources/ui/ui_guide2.{xml,atf}.
void addGuideAtlas(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
