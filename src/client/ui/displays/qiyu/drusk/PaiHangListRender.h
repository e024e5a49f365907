#pragma once

#include <string>

#include "client/ui/data/drusk/PaiHangData.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::qiyu::drusk {

// A row of the world boss's ranking window: the head text of the last battle or of the
// summary, or one fleet with its place (or the last-hit badge), name, damage, level in digit
// pictures and its line-up button.
class PaiHangListRender {
public:
    static constexpr float DESC_HEIGHT = 130;
    static constexpr float ROW_HEIGHT = 110;
    // The level's digit pictures stand this far apart.
    static constexpr float DIGIT_STEP = 20;

    // The row's height in design pixels, by its kind.
    static float height(const data::drusk::PaiHangData& row);
    static void fill(kit::Cell& cell, const data::drusk::PaiHangData& row);

    // The head row's text: the kill and the prizes of the top ten, or, when the boss was not
    // killed, the call to rescue its captive.
    static std::string killText(int bossLevel, int totalSec, const std::string& lastHit);
    // The head texts of the last battle and of the summary, from the stored boss state (and the
    // summary's last hitter).
    static std::string descText();
    static std::string summaryText();
    // A fleet's line-up, or the notice that it cannot be shown.
    static void showZhenRong(const data::drusk::PaiHangData& row);
};

}  // namespace client::ui::displays::qiyu::drusk
