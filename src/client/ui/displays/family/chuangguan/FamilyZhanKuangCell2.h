#pragma once

#include <string>
#include <vector>

#include "client/net/data/banghui/BangWarInfo.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::family::chuangguan {

// The block of the player's guild under the standings: its stages of the day, its best, the
// tokens its members put into each attribute and the members who took part.
class FamilyZhanKuangCell2 {
public:
    static constexpr float LINE = 40;
    static constexpr std::size_t NAME_CHARS = 8;

    static void fill(kit::Cell& cell, const net::data::banghui::BangWarInfo& info, int round, int type);
    // Its height in design pixels: five lines, the token line and one line per member.
    static float heightOf(const net::data::banghui::BangWarInfo& info);
    // The first line: yesterday's stages or today's.
    static std::string passedOf(int round, int type);
};

}  // namespace client::ui::displays::family::chuangguan
