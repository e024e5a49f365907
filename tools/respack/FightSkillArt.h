#pragma once

#include <filesystem>
#include <string>

namespace respack {

struct ArtReport;

// The fight skills' atlases under PACK_ROOT/resources/skills/bigskill: the dart "feibiao", the
// group sweep "qungong", one clip atlas per clip skill (frames "<key>_01" on), and the
// contest's "deplete", "bp_bg", "die", "highlight" and "bp".
ArtReport writeFightSkillArt(const std::filesystem::path& packRoot, const std::string& fontFile);

}  // namespace respack
