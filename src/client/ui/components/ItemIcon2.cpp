/*
 * Turns an item id into a finished cell. The constructor resolves the kind, build takes the branch
 * for it, and the branch hands a CellData record to KLCell::setData and fills in the name. Marks
 * are added after setData, so they lie above the record's parts. Currency cells leave the record's
 * icon empty; showCurrency puts the picture in _icon itself, and drawNumbg repeats that for a new
 * count.
 */
#include "client/ui/components/ItemIcon2.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/SpiritRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/common/image/RISpiritSmallIcon.h"
#include "client/common/image/RIStoneIcon.h"
#include "client/common/image/ResAllItemBase.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CellParts.h"
#include "client/ui/components/SkillIcon2.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

using common::enum_::ItemType;
using namespace common::image;
using engine::display::TextField;

namespace {

// A gift pack shows this one picture whatever its own id is.
constexpr long long GIFT_PACK_PICTURE = 23000001;
// Subtracted from a soul's id to get the role it belongs to, so 3000012 leads to 2000012.
constexpr long long SOUL_OFFSET = 1000000;
// Added to a fragment's id to get the whole equipment, so 4000015 leads to 13000015.
constexpr long long EQUIPMENT_OF_FRAGMENT = 9000000;

// Takes ownership of both parts. A null icon is allowed: addScaled then adds nothing and the
// cell's _icon stays null, which the currency branch relies on.
std::shared_ptr<CellData> record(std::unique_ptr<engine::display::Image> bg,
                                 std::unique_ptr<engine::display::DisplayObject> icon) {
    auto data = std::make_shared<CellData>();
    data->bg = std::move(bg);
    data->icon = std::move(icon);
    return data;
}

}  // namespace

ItemIcon2::ItemIcon2(long long itemId, int poolId) : _itemId(itemId) {
    // An id without a kind leaves _type empty; build then matches no branch and the cell gets no
    // frame, picture or name.
    if (auto kind = ItemType::getItemTypeByItemid(itemId)) _type = std::string(*kind);
    build(poolId);
    // build may add a mark or a currency picture after setData has already flattened the cell, so
    // it is flattened again to take them in.
    flatten();
}

ItemIcon2::~ItemIcon2() = default;

// The limits belong to the lower step: 100 gives yuanbao_l, 101 yuanbao, 301 yuanbao_b and 1001
// yuanbao_la. A negative count gets the same picture as the largest ones.
const char* ItemIcon2::goldPicture(long long count) {
    if (count < 0 || count > 1000) return "yuanbao_la";
    if (count > 300) return "yuanbao_b";
    if (count > 100) return "yuanbao";
    return "yuanbao_l";
}

// Works on the raw count, not on the tens of thousands the badge shows: 300000 gives yinbi_s,
// 300001 yinbi and 1000001 yinbi_b.
const char* ItemIcon2::silverPicture(long long count) {
    if (count < 0 || count > 1000000) return "yinbi_b";
    if (count > 300000) return "yinbi";
    return "yinbi_s";
}

// The branches tolerate a missing table row: the frame and picture are still requested with
// fallback values, and the name stays empty.
void ItemIcon2::build(int poolId) {
    const std::string_view kind = _type;
    if (kind == ItemType::Stone() || kind == ItemType::Spirit()) {
        const bool stone = kind == ItemType::Stone();
        std::unique_ptr<engine::display::DisplayObject> picture;
        if (stone)
            picture = std::make_unique<RIStoneIcon>(_itemId, poolId);
        else
            picture = std::make_unique<RISpiritSmallIcon>(_itemId, poolId);
        setData(record(cellParts::frame("5"), std::move(picture)));
        if (stone) {
            const auto* row = common::dat::row(common::dat::STONE_SHEET, _itemId);
            _itemName = row ? row->name.value_or("") : std::string();
        } else {
            const auto* row = common::dat::row(common::dat::SPIRIT_SHEET, _itemId);
            _itemName = row ? row->name.value_or("") : std::string();
        }
    } else if (kind == ItemType::Taben()) {
        buildEngraving(_itemId, poolId, false);
    } else if (kind == ItemType::TaBenSuiPian()) {
        buildEngraving(_itemId, poolId, true);
    } else if (kind == ItemType::Role()) {
        buildCrew(_itemId, poolId);
    } else if (kind == ItemType::Soul()) {
        // buildCrew gets the role's id, while _itemId keeps the soul's own, which itemId()
        // reports.
        buildCrew(_itemId - SOUL_OFFSET, poolId);
        // Only a name that was found gets the suffix; otherwise the cell would be called by the
        // suffix alone.
        if (!_itemName.empty()) _itemName += Lang::ITEMICON2_LINGHUN;
        if (auto* soul = addScaled(cellParts::icon("icon_soul", true), 0.7f)) {
            // Sits at the bottom left. With a UI scale of 2 and a mark 56 high after scaling, y is
            // 200 - 56 = 144, so its lower edge meets the bottom of the square.
            soul->setPosition(5 * uiScale(), 100 * uiScale() - soul->height());
            _mark = soul;
        }
    } else if (kind == ItemType::ZhuangBeiSuiPian()) {
        const long long equipId = _itemId + EQUIPMENT_OF_FRAGMENT;
        // Frame, picture and name all come from the whole equipment; only the name's suffix and
        // the mask tell the fragment apart.
        const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, equipId);
        setData(record(cellParts::frame(row ? row->aptitudeText() : std::string()),
                       std::make_unique<RIItemSmallIcon>(equipId, poolId)));
        if (row && !row->name.value_or("").empty()) _itemName = *row->name + std::string(Lang::ITEMICON2_SUIPIAN);
        // Must follow setData, because the mask is centred by the size of the frame that setData
        // creates.
        _mark = addFragmentMask();
    } else if (kind == ItemType::YuanBao() || kind == ItemType::YinBi()) {
        _itemName = kind == ItemType::YuanBao() ? Lang::ITEMICON2_YUANBAO : Lang::ITEMICON2_MIRDA;
        setData(record(cellParts::icon("chengBian", true), nullptr));
        // _count is still 0 here, so the smallest picture shows until drawNumbg supplies a count.
        showCurrency();
    } else if (kind == ItemType::LiBao()) {
        const auto* row = common::dat::row(common::dat::LIBAO_SHEET, _itemId);
        setData(record(cellParts::frame("5"), std::make_unique<RIItemSmallIcon>(GIFT_PACK_PICTURE, poolId)));
        if (row) {
            // Copied into the cell, so the pointer from libaoParams() refers to the cell's own
            // member and must not outlive the cell.
            _libaoParams = row->spec.params;
            _itemName = row->shownName();
        }
    } else if (kind == ItemType::ZhuangBei() || kind == ItemType::Skill()) {
        const bool equip = kind == ItemType::ZhuangBei();
        const auto* row = common::dat::row(equip ? common::dat::ZHUANGBEI_SHEET : common::dat::SKILL_SHEET, _itemId);
        std::unique_ptr<engine::display::DisplayObject> picture;
        if (equip)
            picture = std::make_unique<RIItemSmallIcon>(_itemId, poolId);
        else
            picture = std::make_unique<RISkillSmallIcon>(_itemId, poolId);
        setData(record(cellParts::frame(row ? row->aptitudeText() : std::string()), std::move(picture)));
        _itemName = row ? row->name.value_or("") : std::string();
    } else if (kind == ItemType::TeShu() || kind == ItemType::FuZhu()) {
        setData(record(cellParts::icon("chengBian", true), std::make_unique<RIItemSmallIcon>(_itemId, poolId)));
        const auto* row = common::dat::itemRow(_itemId);
        _itemName = row ? row->shownName() : std::string();
    }
}

// Whole engravings and their fragments differ in the functions that read the id and in the extra
// mask. A part that can't be read from the id falls back to an empty letter or type, or to skill
// 0.
void ItemIcon2::buildEngraving(long long engravingId, int poolId, bool fragment) {
    const auto apt = fragment ? ItemType::getTaBenSuiPianAptById(engravingId) : ItemType::getTaBenAptById(engravingId);
    const auto type =
        fragment ? ItemType::getTaBenSuiPianTypeById(engravingId) : ItemType::getTaBenTypeById(engravingId);
    const auto skill =
        fragment ? ItemType::getTaBenSuiPianSkillIdById(engravingId) : ItemType::getTaBenSkillIdById(engravingId);
    auto data = record(cellParts::frame(std::to_string(SkillIcon2::aptitudeOfLetter(apt.value_or("")))),
                       std::make_unique<RISkillSmallIcon>(skill.value_or(0), poolId));
    data->keyingMask = cellParts::icon("keying_mask");
    data->keyingType = cellParts::icon(ResAllItemBase::getTaBenTypeBadge(type.value_or("")));
    if (fragment) data->mask = cellParts::icon("mask_suipian");
    setData(std::move(data));
}

void ItemIcon2::buildCrew(long long roleId, int poolId) {
    const auto* row = common::dat::row(common::dat::ROLE_SHEET, roleId);
    auto data = record(cellParts::frame(row ? std::to_string(row->apt) : std::string()),
                       std::make_unique<RIFaceIcon>(row ? row->face : 0, poolId));
    data->front = cellParts::head("role_head_" + (row ? std::to_string(row->gender) : std::string()));
    setData(std::move(data));
    // Overwrites the name, so the soul branch can add its suffix only after this call.
    _itemName = row ? row->name.value_or("") : std::string();
}

void ItemIcon2::showCurrency() {
    const bool gold = _type == ItemType::YuanBao();
    // drop also clears _icon, so if the new picture is missing the early return leaves a null
    // pointer, not one to a removed child.
    drop(_icon);
    auto* picture = addScaled(cellParts::icon(gold ? goldPicture(_count) : silverPicture(_count)));
    if (!picture) return;
    picture->setTouchable(false);
    // The base versions give the frame's size in the cell's own coordinates. The overrides here
    // also multiply by the cell's scale, which would push the picture off centre in a scaled cell.
    const float w = KLCell::cWidth(), h = KLCell::cHeight();
    // Lands on whole pixels: a width of 200 and a picture of 75 leave 125, and half of that, 62.5,
    // becomes 62.
    picture->setPosition(std::floor(std::trunc(w - picture->width()) / 2),
                         std::floor(std::trunc(h - picture->height()) / 2));
    // Above the frame, beneath anything drawn over the picture.
    setChildIndex(*picture, _bg ? getChildIndex(*_bg) + 1 : 0);
    _icon = picture;
}

void ItemIcon2::drawNumbg(int count) {
    // Stored first because showCurrency chooses the picture from _count.
    _count = count;
    if (_type == ItemType::YuanBao() || _type == ItemType::YinBi()) showCurrency();
    const bool silver = _type == ItemType::YinBi();
    if (silver && count < 10000) {
        flatten();
        return;
    }
    dropBadge();
    const float s = uiScale();
    // Integer division drops the rest, so 25999 silver shows as 2 units.
    const std::string shown = silver ? std::to_string(count / 10000) + "万" : std::to_string(count);
    // The text's width plus 5 design pixels. At scale 1 a text 20 wide gives 25, so the badge
    // starts at x = 75 and ends at the square's right edge.
    const float w = float(common::KLUtil::getTextWidth(shown, FontSize::LITTLE_SMALL())) + 5 * s;
    if (auto badge = common::KLUtil::getScale9Image("bg_point", GameUI::atlas_icon(), {0, 0, 1, 24})) {
        badge->setSize(w, 24 * s);
        badge->setPosition(100 * s - w, 100 * s - 24 * s);
        _numBg = &addChild(std::move(badge));
    }
    // Uses the same box as the badge and is added after it, so the number is drawn on top; it
    // appears even if the badge image is missing.
    auto number = std::make_unique<TextField>(w, 24 * s, shown, "Verdana", float(FontSize::LITTLE_SMALL_1()), 0xFFFFFE);
    number->setMarkup(false);
    number->setHAlign(TextField::HAlign::CENTER);
    number->setTouchable(false);
    number->setPosition(100 * s - w, 100 * s - 24 * s);
    _numTxt = &addChild(std::move(number));
    flatten();
}

void ItemIcon2::setText(std::string_view text) {
    if (!_text)
        _text = &addChild(makeCaption(text, 120, 30, FontSize::LITTLE_SMALL_1()));
    else
        _text->setText(std::string(text));
    // An x of -10 centres the 120 wide box on the 100 wide square: (100 - 120) / 2. The position
    // is fixed and does not depend on a frame being there.
    _text->setPosition(-10 * uiScale(), 101 * uiScale());
    flatten();
}

// Includes the cell's own scale and does not read the frame, so a cell without one has the same
// size.
float ItemIcon2::cWidth() const { return 100 * uiScale() * scaleX(); }
float ItemIcon2::cHeight() const { return 100 * uiScale() * scaleY(); }

void ItemIcon2::dispose() {
    if (disposed()) return;
    // Runs before the base class, whose dispose sets the badge pointers to null, after which
    // dropBadge would find nothing to remove.
    dropBadge();
    _mark = nullptr;
    KLCell::dispose();
}

}  // namespace client::ui::components
