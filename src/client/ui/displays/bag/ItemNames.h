#pragma once

#include <string>

namespace client::ui::displays::bag {

// What the item windows call an item of any id and what they say of it, from the static
// tables; -1 is gold and -2 silver. An id the tables do not know is named "".
class ItemNames {
public:
    ItemNames() = delete;

    // The silver currency as the item windows name it.
    static constexpr const char* SILVER = "银币";
    static constexpr const char* GOLD = "元宝";

    // A row of the items-received list: crew and souls by the crew table, fragments after
    // their equipment, engravings by kind.
    static std::string listName(long long itemid);
    // The chest window's name: the row's `name` for skills, equipment and gems, its
    // `info.name` for everything else.
    static std::string chestName(long long itemid);
    // The chest window's line under the name: the amount for gold and silver, the row's
    // description otherwise.
    static std::string chestDesc(long long itemid, int quantity);
    // A prize card's name: souls by their crew member ("…灵魂"), equipment and skill fragments by
    // what they are part of ("…碎片"), gems by the gem table, skills and equipment by their row's
    // `name`, everything else by its `info.name`.
    static std::string cardName(long long itemid);
    // `info.desc` of the item's row in the table of its kind.
    static std::string infoDesc(long long itemid);
};

}  // namespace client::ui::displays::bag
