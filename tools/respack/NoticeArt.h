#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// The notices' and common windows' regions of the shared atlases: the floating notice box,
// the big red and yellow buttons and the currency icons in "ui_icon", the list row background
// in "ui_icon2", the back button in "ui_icon3", the window frame, the OK and close captions
// and the level-up heading in "ui_popupwindow". Other atlases get nothing.
void addNoticeArt(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

// The marquee's regions of "ui_title" (its background and right cap).
void addNoticeTitleRegions(AtlasBuilder& atlas);

// The page atlases of the marquee ("ui_title"), the settings page ("ui_setting") and the
// announcements window ("ui_bag"), written to PACK_ROOT/resources/ui/<name>.{xml,atf}.
void writeNoticeAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
