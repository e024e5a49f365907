#include "client/ui/data/WarDataManager.h"

#include <algorithm>

namespace client::ui::data {

const std::array<int, WarDataManager::CHAPTER_COUNT> WarDataManager::bgArr = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

std::string WarDataManager::getBgId(int chapter) {
    const int at = std::clamp(chapter, 1, CHAPTER_COUNT) - 1;
    return std::to_string(bgArr[std::size_t(at)]);
}

}  // namespace client::ui::data
