#pragma once

#include <string>

#include "client/common/dat/rows/CashItemRow.h"

namespace client::ui::data {

// An article of the cash shop as its lists and purchase windows show it: its shelf row and the
// name, description and VIP level of the item it sells (a gem's from its gem row, any other
// item's from the bag's info of its item row).
struct CashArticle {
    ::client::common::dat::CashItemRow row;
    std::string name;
    std::string desc;
    // The VIP level a gift box asks for; 0 for any other article.
    int reqVip = 0;

    long long itemId() const { return row.itemid; }
};

}  // namespace client::ui::data
