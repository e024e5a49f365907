#pragma once

#include <span>

#include "client/skills/SkillSpec.h"
#include "engine/codec/JsonFwd.h"

namespace client::skills {

// A skill row's adjustment entries as the clip importer reads them ({name, value: {scaleX,
// scaleY, x, y}}). `bodyWidth` and `bodyHeight` are the acting body picture's size; without a
// body (`hasBody` false) entries counted in its size are left out.
engine::codec::Json adjustList(std::span<const SkillAdjust> entries, bool hasBody = false, double bodyWidth = 0,
                               double bodyHeight = 0);

}  // namespace client::skills
