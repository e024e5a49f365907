#pragma once

#include <memory>
#include <vector>

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::data {

// One day of the seven-day sign-in: its position, prizes and status.
struct QianDayData {
    struct Prize {
        long long itemid = 0;
        int count = 0;
        int poolid = -1;
    };
    // Position from 0.
    int day = 0;
    std::vector<Prize> items;
    // 0 not claimable yet, 1 claimable, 2 claimed.
    int isQianDao = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    int poolid = -1;
};

}  // namespace client::ui::data
