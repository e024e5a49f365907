#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// The equipment and gem screens' pictures: what they take from the shared atlases, and the
// page and window atlases of their own (equipment page, gem page, information windows).
void addEquipRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
// The title pictures of the equipment operation pages, in the title panel's atlas "ui_tab".
void addEquipTitles(AtlasBuilder& atlas, const LabelFont& font);
void addEquipAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
