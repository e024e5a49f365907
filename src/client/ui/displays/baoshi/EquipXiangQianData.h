#pragma once

#include <optional>
#include <string>
#include <vector>

namespace client::ui::displays::baoshi {

// The piece whose gems the gem page works on.
class EquipXiangQianData {
public:
    int equipid = 0;
    std::string equipName;
    int pinJi = 0;
    std::string uid;
    int teamMember = -1;
    int memberPos = 0;
    // Strengthening level.
    int qianhuaLevel = 0;
    // The displayed attribute value's integer part.
    int attr = 0;
    std::string attrType;
    // Gem slots, one per slot: above 100 the gem set there. None when the piece has no list.
    std::optional<std::vector<int>> stones = std::vector<int>{};
};

}  // namespace client::ui::displays::baoshi
