#pragma once

#include <string>
#include <vector>

#include "client/net/data/canjuan/CanjuanInfo.h"

namespace client::ui::data::canjuan {

// One fragment skill of a fragment page, as its block and the fragment information panels show it.
struct CanJuanSkillEntry {
    std::string name;
    // Aptitude 1 to 4, 1 the best.
    int apt = 0;
    int skillId = 0;
    // How many times the skill was merged.
    int count = 0;
    std::vector<net::data::canjuan::CanjuanInfo> canjuans;
    // The number of distinct pieces the skill needs.
    int canjuanType = 0;
    int color = 0;
    std::string fruitType;
};

}  // namespace client::ui::data::canjuan
