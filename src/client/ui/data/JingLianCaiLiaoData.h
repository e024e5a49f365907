#pragma once

namespace client::ui::data {

// A refining material: its item id and the progress one piece adds.
struct JingLianCaiLiaoData {
    int itemid = 0;
    int addJindu = 0;
};

}  // namespace client::ui::data
