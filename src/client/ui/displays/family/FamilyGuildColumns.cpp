/*
 * Works out the five columns shared by a guild list's headings and rows, and the style of their
 * text. The two line up because both take their boxes from guildColumns(), so the box given for a
 * row has to be as wide as the one given for the headings.
 */
#include "client/ui/displays/family/FamilyGuildColumns.h"

#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

// Past the row frame's 4 design pixels, with room to spare.
constexpr float COLUMN_MARGIN = 10;

}  // namespace

kit::Box columnBand(const kit::Box& box) {
    return {box.x + COLUMN_MARGIN, box.y, box.width - 2 * COLUMN_MARGIN, box.height};
}

// For a box at x 0 and 920 wide the band is 900 from x 10 and a ninth is 100: the columns start at
// 10, 110, 410, 710 and 810, and the last ends at 910.
std::vector<kit::Box> guildColumns(const kit::Box& whole) {
    const kit::Box box = columnBand(whole);
    const float ninth = box.width / 9;
    const float widths[] = {1, 3, 3, 1, 1};
    std::vector<kit::Box> out;
    float x = box.x;
    for (float w : widths) {
        out.push_back({x, box.y, w * ninth, box.height});
        x += w * ninth;
    }
    return out;
}

kit::TextStyle guildCellText() {
    kit::TextStyle style = kit::styles::rowTitle();
    style.markup = false;
    style.bold = false;
    style.wordWrap = false;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

void columnHeadings(const kit::Builder& page, const std::vector<kit::Box>& columns,
                    std::span<const char* const> titles) {
    kit::TextStyle head = guildCellText();
    head.color = 0xFFFFFE;
    // Stops at the shorter of the two: a column without a title stays blank, a title without a
    // column is dropped.
    for (std::size_t i = 0; i < columns.size() && i < titles.size(); ++i) page.text(titles[i], columns[i], head);
}

void guildHeadings(const kit::Builder& page, const kit::Box& box) {
    static constexpr const char* TITLES[] = {"排名", "联盟", "盟主", "等级", "人数"};
    columnHeadings(page, guildColumns(box), TITLES);
}

}  // namespace client::ui::displays::family
