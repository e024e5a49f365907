#pragma once

#include <string>

#include "client/net/data/banghui/BangWarSimpleInfo.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::family::chuangguan {

// A row of the war standings: a leading guild's rank badge, its name and stages, its level and
// tokens, and the chest its rank earns with the count of the war sheet.
class FamilyZhanKuangCell {
public:
    static constexpr float HEIGHT = 110;
    static constexpr std::size_t NAME_CHARS = 7;

    static void fill(kit::Cell& cell, const net::data::banghui::BangWarSimpleInfo& info, long long itemId);

    // The badge's background: the top three have their own.
    static const char* badgeOf(int rank) { return rank <= 3 ? "zk_rankbg" : "zk_rankbg1"; }
    // The chests a rank earns by the war sheet: 1 without the sheet, 0 for a rank it lacks.
    static int chestsOf(int rank);
};

}  // namespace client::ui::displays::family::chuangguan
