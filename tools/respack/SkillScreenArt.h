#pragma once

#include <filesystem>
#include <string>

namespace respack {

class AtlasBuilder;
class LabelFont;
struct ArtReport;

// The skill screens' pictures: what they take from the shared atlases, the skill panel's slot
// pictures and captions in "ui_infopanel", the skill bag's tab and button captions in
// "ui_disciple", and the comprehension pages' own atlas "ui_skill_canwu".
void addSkillSharedRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);
void addSkillPanelRegions(AtlasBuilder& info, const LabelFont& font);
void addSkillBagRegions(AtlasBuilder& disciple, const LabelFont& font);
void addSkillAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font);

}  // namespace respack
