#pragma once

#include "client/common/dat/rows/FuseRow.h"

namespace client::ui::data::crew {

// A fusion recipe as a panel's strip of heads lists it: its row, its place in the recipes' order
// (the row's key as a number) and the texture pool its head draws from.
struct FuseRecipe {
    ::client::common::dat::FuseRow row;
    int rank = 0;
    int poolId = -1;
};

}  // namespace client::ui::data::crew
