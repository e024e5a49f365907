#pragma once

#include <functional>

#include "client/ui/data/QianDayData.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::qiandao {

// One day of the sign-in window: "第N天", its prizes in reward icon cells with their counts, and
// its status picture at the right, which claims the day when tapped while it is claimable.
class QianDaoListRender {
public:
    static constexpr float HEIGHT = 150;

    QianDaoListRender() = delete;

    static void fill(kit::Cell& cell, const data::QianDayData& day, std::function<void()> onClaim);
    // The status picture: "btn_get_disabled", "btn_get" or "lingqu" (and the first for any other).
    static const char* statusImage(int status);
    // The reward icon cell's id of a prize id: -1 gold is the cell's gold, 3 its silver.
    static long long cellId(long long prizeId);
};

}  // namespace client::ui::displays::qiandao
