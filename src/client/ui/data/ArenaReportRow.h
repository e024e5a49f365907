#pragma once

#include "client/net/data/sns/PlayerSimpleInfo.h"

namespace client::ui::data {

// One row of the cross-server report list.
struct ArenaReportRow {
    int poolid = 0;
    net::data::sns::PlayerSimpleInfo challenger;
    net::data::sns::PlayerSimpleInfo defender;
    // The ranks shown on the row; 0 unranked.
    int rank1 = 0;
    int rank2 = 0;
    int reportId = 0;
};

}  // namespace client::ui::data
