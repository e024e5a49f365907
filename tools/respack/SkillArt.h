#pragma once

#include <filesystem>
#include <string>

#include "PlaceholderArt.h"

namespace respack {

// The development clips of the scripted battle under PACK_ROOT/resources/: one clip per
// resource key of every skill kind (skills/smartskills, buffskills, danskills and qunskills
// with their _effect, _cycle and _hit clips), the two intros, the contest round's clips and
// bar sheet (skills/biping), the hit-outcome clips baoji, gedang and shanbi
// (effects/uieffects), the effect-names sheet and the small skills' name sheet, each clip
// carrying the symbols its skill puts pictures in.
ArtReport writeSkillArt(const std::filesystem::path& packRoot, const std::string& fontFile);

}  // namespace respack
