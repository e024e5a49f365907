#pragma once

#include <string>
#include <vector>

#include "client/ui/data/canjuan/CanJuanSkillEntry.h"

namespace client::ui::data::canjuan {

// One page of the battle-activities page that shows up to six fragment skills.
struct CanJuanPageEntry {
    std::string type = "canjuan";
    std::string text = "qiyu_canjuan_text";
    std::string icon = "qiyu_canjuan_icon";
    int pageid = 0;
    // The page class the battle-activities page builds for the entry.
    std::string page = "CanJuanCell2";
    int color = 4;
    std::vector<CanJuanSkillEntry> skills;
};

}  // namespace client::ui::data::canjuan
