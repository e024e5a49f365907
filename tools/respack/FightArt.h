#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// Fight playback's atlases under PACK_ROOT/resources: the card atlas "ui/ui_fight", the hit
// clip "skills/bigskill/CommonAttack", the hit labels "effects/effectnames/effectnames", the
// normal attack's "skills/bigskill/shouji01", the fight backgrounds "ui/ui_quest_bg_<id>" (the
// 27 chapters, "xianren", "xuezhan", "drusklaixi") and the result page's "ui/ui_fightresult".
ArtReport writeFightArt(const std::filesystem::path& packRoot, const std::string& fontFile);

// The result page's regions of the shared atlases: stars, arrow, reward icons and the big
// buttons in "ui_icon", the button captions in "ui_popupwindow"; other atlases get nothing.
void addFightSharedRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font);

}  // namespace respack
