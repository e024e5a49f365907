#include "client/ui/displays/renDao/RenDaoCell.h"

#include "client/FontSize.h"
#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::renDao {

namespace {

using engine::codec::Json;
using kit::Builder;
using kit::StagePixels;
using net::data::EcmaConvert;

// The table's attribute names and the icon keys of the bonus labels.
constexpr std::pair<const char*, const char*> KEYS[] = {
    {"ATK", "attack"}, {"DEF", "define"}, {"HP", "hp"}, {"MP", "mp"}};

std::shared_ptr<const Json> rowOf(long long itemId) {
    const auto items = common::dat::DatTool::getDatObj(common::dat::DatType::Spirit, "items");
    if (!items || !items->is_object()) return nullptr;
    const auto it = items->find(std::to_string(itemId));
    return it == items->end() || !it->is_object() ? nullptr : std::shared_ptr<const Json>(items, &*it);
}

int intOf(const Json& row, const char* key) { return row.contains(key) ? EcmaConvert::toInt32(row[key]) : 0; }

kit::TextStyle nameStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.bold = true;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

RenDaoCell::RenDaoCell(int poolId) : _poolId(poolId) { redraw(); }

RenDaoCell::~RenDaoCell() = default;

std::vector<RenDaoCell::Attribute> RenDaoCell::attributesOf(long long itemId) {
    std::vector<Attribute> attributes;
    const auto row = rowOf(itemId);
    if (!row) return attributes;
    const std::string type = row->contains("type") ? EcmaConvert::toText((*row)["type"]).value_or("") : "";
    for (const auto& [name, key] : KEYS)
        if (type == name) attributes.push_back({key, intOf(*row, "base"), intOf(*row, "addAttribute")});
    return attributes;
}

std::string RenDaoCell::name() const {
    const auto row = _fengYin ? nullptr : rowOf(_itemid);
    return row && row->contains("name") ? EcmaConvert::toText((*row)["name"]).value_or("") : "";
}

void RenDaoCell::setShell(long long itemId, int level) {
    _itemid = itemId;
    _count = level;
    redraw();
}

void RenDaoCell::clearShell() { setShell(0, 0); }

void RenDaoCell::setFengYin(bool sealed) {
    _fengYin = sealed;
    if (sealed) _itemid = _count = 0;
    redraw();
}

void RenDaoCell::redraw() {
    removeAllChildren();
    const Builder cell(*this, GameUI::atlas_icon(), _subscriptions, {0, 0, SIDE, SIDE});
    cell.image("chengBian", kit::at(0, 0));
    if (_fengYin) {
        cell.image("rendao_fengyin", kit::centre());
        return;
    }
    if (_itemid <= FIRST_SHELL_ID) return;
    auto icon = std::make_unique<common::image::RISpiritIcon>(_itemid, _poolId);
    icon->setTouchable(false);
    // The large icon is a 178-pixel square: it fills the cell.
    cell.add(std::move(icon), kit::at(0, 0)).setScale(StagePixels::px(SIDE) / 178);
    cell.text(name(), {0, SIDE + 5, SIDE, 30}, nameStyle());
    auto badge = nameStyle();
    badge.color = 0xff000000;
    badge.hAlign = engine::display::TextField::HAlign::RIGHT;
    cell.text(std::to_string(_count), {0, SIDE - 28, SIDE - 6, 26}, badge);
}

float RenDaoCell::cWidth() const { return StagePixels::px(SIDE); }
float RenDaoCell::cHeight() const { return StagePixels::px(SIDE); }

}  // namespace client::ui::displays::renDao
