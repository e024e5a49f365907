#pragma once

#include <vector>

namespace client::ui::data {

// What one fight of a quick battle gained, as its row in the quick-battle window shows it.
struct SuZhanResultInfo {
    struct RoleExpGain {
        int role = 0;
        int exp = 0;
    };

    // The player's own experience (the reply's weiwang).
    int exp = 0;
    int yinbi = 0;
    // An extra drop; 0 or less when nothing extra dropped.
    int itemid = 0;
    int quantity = 0;
    // The fight's position in the quick battle, from 0.
    int index = 0;
    // One entry per crew member, in reply order.
    std::vector<RoleExpGain> duiYuanExp;
};

}  // namespace client::ui::data
