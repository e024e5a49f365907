#pragma once

#include <string>

namespace client::ui::data {

// One equipment fragment of the fragment tab, with the piece it merges into.
struct EquipFragmentRow {
    std::string name;
    int apt = 0;
    // The target piece's base attribute.
    double attr = 0;
    int count = 0;
    // Fragments still missing for a merge; 0 when enough are held.
    int leftCount = 0;
    std::string attrType;
    int poolid = 0;
    // The piece the fragments merge into.
    int equip_id = 0;
    // The fragment id.
    int id = 0;
};

}  // namespace client::ui::data
