#pragma once

#include <optional>
#include <string>
#include <vector>

namespace client::ui::data {

struct EquipRow;

// The piece an operation page (refining, gems, reforging) works on, as its view model names
// the fields of the selected row. Each view model adds what its page needs beyond these.
struct EquipSubject {
    int equipid = 0;
    std::string equipName;
    int pinJi = 0;
    std::string uid;
    int memberPos = 0;
    int teamMember = -1;
    // Strengthening level.
    int qianhuaLevel = 0;
    // The displayed attribute value's integer part.
    int attr = 0;
    std::string attrType;
    // Gem slots, one per slot: above 100 the gem set there. None when the piece has no list.
    std::optional<std::vector<int>> stones;

    // Copies the shared fields of the row.
    void fillFrom(const EquipRow& row);
};

}  // namespace client::ui::data
