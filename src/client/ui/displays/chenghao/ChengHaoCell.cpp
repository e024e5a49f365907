/*
 * Draws one title as a stack of images chosen from its record: frameOf gives a number that names
 * both the frame and the corner badge, and pictureOf names the picture between them. The whole
 * cell is drawn once, in the constructor, so a changed record needs a new cell.
 */
#include "client/ui/displays/chenghao/ChengHaoCell.h"
#include "engine/display/Image.h"

#include <cstdlib>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::displays::chenghao {

namespace {

struct RankFrame {
    int id;
    int frame;
};
// The frames of the ranking titles, by id; any other ranking title takes frame 0.
constexpr RankFrame RANK_FRAMES[] = {{1001, 6}, {1002, 5}, {1003, 4}, {1004, 3}, {1005, 2},
                                     {1006, 1}, {1007, 1}, {1008, 2}, {1009, 3}, {1010, 5}};

bool ranking(const std::string& type) {
    return type == "WITH_WORLDBOSS" || type == "WITH_RENJIEWAR" || type == "LASTHIT";
}

kit::TextStyle levelStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_WHITE;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    style.markup = false;
    return style;
}

}  // namespace

// Level 1 gives frame 5, level 4 gives 2 and level 6 gives 0; level 9 is held at 1 and level 0 at
// 6. For the ranking types the level plays no part: id 1005 gives 2 whatever its level.
int ChengHaoCell::frameOf(const data::crew::ChengHaoInfo& info) {
    if (ranking(info.type)) {
        for (const RankFrame& rank : RANK_FRAMES)
            if (rank.id == info.id) return rank.frame;
        return 0;
    }
    if (info.level > 6) return 1;
    if (info.level <= 0) return 6;
    return std::abs(6 - info.level);
}

// Id 1001 itself is not mapped and uses its own iconName.
std::string ChengHaoCell::pictureOf(const data::crew::ChengHaoInfo& info) {
    if (info.id >= 1002 && info.id <= 1006) return "ChengJiu_1001_icon";
    if (info.id >= 1007 && info.id <= 1010) return "ChengJiu_1007_icon";
    return info.iconName;
}

ChengHaoCell::ChengHaoCell(data::crew::ChengHaoInfo info, Atlas atlas) : _info(std::move(info)) {
    const kit::Builder cell(*this, GameUI::atlas_icon(), _subscriptions, {0, 0, SIZE, SIZE});
    if (!_info.owen) {
        cell.image("chengBian", kit::centre());
        return;
    }
    const std::string frame = std::to_string(frameOf(_info));
    cell.image("head_" + frame, kit::centre());
    cell.withAtlas(std::move(atlas)).image(pictureOf(_info), kit::centre());
    // The order of drawing matters: the mask comes after the picture so that it darkens it, and
    // the badge and level come after the mask so that they stay bright.
    if (!_info.available) cell.image("head_mask", kit::centre());
    // The badge's own size becomes the text box, which centres the level on it.
    const kit::Size badge = cell.regionSize("corner_bg_" + frame);
    cell.image("corner_bg_" + frame, kit::bottomLeft(1, -1));
    cell.text(std::to_string(_info.level), {badge.width, badge.height}, kit::bottomLeft(1, -1), levelStyle());
}

ChengHaoCell::~ChengHaoCell() = default;

}  // namespace client::ui::displays::chenghao
