#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// The shared widgets' regions: added to the shared UI atlas of that name (currencies, tabs, radio and check boxes in
// "ui_icon"; the "hei_" and "red_" digits in "ui_number"); other atlases get nothing.
void addWidgetRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font);

// The title panel's own atlas "ui_tab" (background, tab captions, title pictures), written to
// PACK_ROOT/resources/ui/ui_tab.{xml,atf}.
void addTabAtlas(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
