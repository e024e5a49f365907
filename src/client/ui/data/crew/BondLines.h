#pragma once

#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace client::ui::data::crew {

// One bond of a crew member as its windows list it: the line ("name：desc，攻击力提高10%"), what
// it asks for ("Role", "Equip" or "Skill") and the ids it names.
struct BondLine {
    std::string text;
    std::string type;
    std::vector<long long> ids;

    // Every bond of the role's Combine row, in table order; none without a row.
    static std::vector<BondLine> of(int roleId);
    // What the member says of its missing bonds: one line for each of the first two bonds whose
    // position is not listed in `combines` (a bond of another kind counts without a line).
    static std::string speech(const std::vector<BondLine>& bonds, const engine::codec::Json& combines);
};

}  // namespace client::ui::data::crew
