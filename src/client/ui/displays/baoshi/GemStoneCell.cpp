/*
 * Draws a gem slot as a frame with an optional picture on top. The constructor picks the frame
 * once and adds the images, so a changed slot needs a new cell.
 */
#include "client/ui/displays/baoshi/GemStoneCell.h"

#include <map>
#include <memory>

#include "client/common/image/RIStoneIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::baoshi {

namespace {

// Gems above this id have a picture.
constexpr int PICTURE_FLOOR = 27010000;

// Ten attribute codes share five colours, two codes to each.
const std::map<std::string, std::string, std::less<>> FRAMES = {
    {"HP", "stone_hongse"},   {"BSK", "stone_hongse"},     {"ATK", "stone_zise"}, {"UNTI_BSK", "stone_zise"},
    {"DEF", "stone_huangse"}, {"REDUCE", "stone_huangse"}, {"MP", "stone_lanse"}, {"AVD", "stone_lanse"},
    {"HIT", "stone_lvse"},    {"REFLECT", "stone_lvse"},
};

}  // namespace

std::string GemStoneCell::frameOf(const std::string& attrType) {
    const auto it = FRAMES.find(attrType);
    return it == FRAMES.end() ? "stone_heise" : it->second;
}

GemStoneCell::GemStoneCell(int itemId, int poolId, bool sealed) {
    // Lives only as long as the constructor, which is enough because the cell adds only pictures.
    engine::core::Subscriptions none;
    const kit::Builder cell(*this, GameUI::atlas_icon(), none, {0, 0, SIZE, SIZE});
    // Sealed wins over the item id, which is not looked up at all here.
    if (sealed) {
        _frame = "stone_fengyin";
        cell.image(_frame, 0, 0);
        return;
    }
    const auto info = GemStoneDataManger::stoneInfo(itemId);
    _frame = info ? frameOf(info->attrType) : "stone_heise";
    cell.image(_frame, 0, 0);
    // A gem with a table row but an id of 27010000 or less keeps its coloured frame and gets no
    // picture.
    if (info && itemId > PICTURE_FLOOR) cell.add(std::make_unique<common::image::RIStoneIcon>(itemId, poolId), 0, 0);
}

GemStoneCell::~GemStoneCell() = default;

}  // namespace client::ui::displays::baoshi
