/*
 * Chooses what a prize cell shows from its id: the codes below zero are handled first, then the
 * item type decides the frame, picture or ready-made cell. Construction builds that content once
 * and flattens it; the badge and the caption are added later on top, and each change to them
 * flattens the cell again. Sizes are design pixels multiplied by uiScale(). The raw pointers to
 * the cover, badge and caption refer to children this cell has added to itself.
 */
#include "client/ui/kit/ItemIcon.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/common/image/RIStoneIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/CellData.h"
#include "client/ui/components/CellParts.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

using common::enum_::ItemType;
using engine::display::TextField;

namespace {

// These offsets turn one id into the id whose data or picture is shown: the soul offset is
// subtracted, the two fragment offsets are added.
constexpr long long SOUL_OFFSET = 1000000;
constexpr long long EQUIPMENT_OF_FRAGMENT = 9000000;
constexpr long long ENGRAVING_OF_FRAGMENT = 14000000;
constexpr int TEN_THOUSAND = 10000;
constexpr float BADGE_HEIGHT = 30;
constexpr float BADGE_MIN_WIDTH = 31;
constexpr float BADGE_PER_CHARACTER = 20;
constexpr float BADGE_SUFFIX = 30;
constexpr const char* SUFFIX = "万";

// The frame of an equipment grade; the plain frame for a grade the table does not give.
std::string gradeFrame(const std::string& aptitude) {
    // An empty grade, which equipGrade gives for an id without a row, also ends up as "5".
    return aptitude == "1" || aptitude == "2" || aptitude == "3" || aptitude == "4" ? aptitude : "5";
}

std::string equipGrade(long long equipId) {
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, equipId);
    return row ? row->aptitudeText() : std::string();
}

// The switch comes at exactly 10000: 9999 is still written in full. Negative counts are never
// shortened.
bool tenThousands(int count) { return count / TEN_THOUSAND >= 1; }

}  // namespace

// The content must be in place before flattening; whatever changes the children afterwards has to
// flatten again, as drawNumbg and setText do.
ItemIcon::ItemIcon(long long itemid, int poolId, Atlas atlas, std::string picture, int amount) : _itemid(itemid) {
    build(poolId, atlas, picture, amount);
    flatten();
}

ItemIcon::~ItemIcon() = default;

// The frame and picture go in through the cell data, unlike covers and badges, which are added as
// children. A null picture leaves the frame alone.
void ItemIcon::framed(std::string_view aptitude, std::unique_ptr<engine::display::DisplayObject> picture) {
    auto data = std::make_shared<components::CellData>();
    data->bg = components::cellParts::frame(aptitude);
    data->icon = std::move(picture);
    setData(std::move(data));
}

// For content that is a whole cell of its own: the plain frame is set without an icon and the cell
// is added as a child at the corner. Null leaves just the frame.
void ItemIcon::covered(std::unique_ptr<engine::display::DisplayObject> cell) {
    framed("5", nullptr);
    if (!cell) return;
    cell->setPosition(0, 0);
    _cover = &addChild(std::move(cell));
}

void ItemIcon::currency(const char* picture) {
    auto cell = components::KLCommonUI::currencyCell(picture);
    // Taps on an amount reach no handler.
    cell->setTouchable(false);
    _cover = &addChild(std::move(cell));
}

void ItemIcon::build(int poolId, const Atlas& atlas, const std::string& picture, int amount) {
    using common::image::RIItemSmallIcon;
    // The currency codes return before the item type lookup, which is meant for ids above 0, and
    // they get no frame.
    if (_itemid == TYPE_YINBI) return currency(components::ItemIcon2::silverPicture(amount));
    if (_itemid == TYPE_YUANBAO) return currency(components::ItemIcon2::goldPicture(amount));
    if (_itemid == TYPE_SKILL) {
        // Without an atlas the cell stays empty, without even a frame; with an atlas but no such
        // picture the plain frame is still shown.
        if (!atlas) return;
        auto image = common::KLUtil::getImage(picture, atlas);
        if (image) image->setScale(uiScale());
        framed("5", std::move(image));
        return;
    }
    // Zero and any other negative code leave the cell empty, as does a positive id with no known
    // type below.
    if (_itemid <= 0) return;
    const auto kind = ItemType::getItemTypeByItemid(_itemid);
    if (!kind) return;
    if (*kind == ItemType::ZhuangBei()) {
        framed(gradeFrame(equipGrade(_itemid)), std::make_unique<RIItemSmallIcon>(_itemid, poolId));
    } else if (*kind == ItemType::ZhuangBeiSuiPian()) {
        // A fragment borrows the grade and picture of the equipment it belongs to, found by adding
        // the offset: 1000001 would look up 10000001. The mask then marks it as a fragment.
        const long long equipId = _itemid + EQUIPMENT_OF_FRAGMENT;
        framed(gradeFrame(equipGrade(equipId)), std::make_unique<RIItemSmallIcon>(equipId, poolId));
        addFragmentMask();
    } else if (*kind == ItemType::Stone()) {
        framed("5", std::make_unique<common::image::RIStoneIcon>(_itemid, poolId));
    } else if (*kind == ItemType::Spirit()) {
        framed("5", std::make_unique<common::image::RISpiritIcon>(_itemid, poolId));
    } else if (*kind == ItemType::Skill()) {
        covered(std::make_unique<components::SkillIcon>(_itemid, poolId));
    } else if (*kind == ItemType::Soul()) {
        // The head cell takes the id without the offset, so 1000005 asks for 5.
        covered(std::make_unique<components::RoleHeadCell>(_itemid - SOUL_OFFSET, poolId, true));
    } else if (*kind == ItemType::Taben()) {
        buildEngraving(_itemid, poolId, false);
    } else if (*kind == ItemType::TaBenSuiPian()) {
        // The row is looked up by the full engraving's id, and the flag tells the icon that this
        // is a fragment.
        buildEngraving(_itemid + ENGRAVING_OF_FRAGMENT, poolId, true);
    } else {
        framed("5", std::make_unique<RIItemSmallIcon>(_itemid, poolId));
    }
}

void ItemIcon::buildEngraving(long long engravingId, int poolId, bool fragment) {
    const auto* row = common::dat::row(common::dat::TUOBEN_SHEET, engravingId);
    // An engraving the table does not know shows the plain frame alone.
    if (!row) return covered(nullptr);
    covered(std::make_unique<components::TaBenIcon>(row->skillId, poolId, row->aptitude.value_or(""),
                                                    row->type.value_or(""), fragment));
}

// Integer division drops the remainder, so 19999 reads the same as 10000.
std::string ItemIcon::badgeText(int count) {
    return tenThousands(count) ? std::to_string(count / TEN_THOUSAND) + SUFFIX : std::to_string(count);
}

// The suffix is counted by its own width, not by its bytes in the string. 5 gives 20, raised to
// the minimum of 31; 123 gives 60; 12345 gives one digit plus the suffix, 50.
float ItemIcon::badgeWidth(int count) {
    const std::string number = std::to_string(tenThousands(count) ? count / TEN_THOUSAND : count);
    const float width = BADGE_PER_CHARACTER * float(number.size()) + (tenThousands(count) ? BADGE_SUFFIX : 0);
    return std::max(width, BADGE_MIN_WIDTH);
}

void ItemIcon::drawNumbg(int count) {
    // The old badge goes first, so repeated calls replace it and do not pile up children.
    dropBadge();
    const float s = uiScale();
    const float w = badgeWidth(count) * s, h = BADGE_HEIGHT * s;
    // The badge is anchored at the lower right corner, so a wider one grows to the left: at width
    // 50 it starts at x 50, y 70 in design pixels.
    const float x = SIDE * s - w, y = SIDE * s - h;
    if (auto badge = common::KLUtil::getScale9Image("bg_point", GameUI::atlas_icon(), {1, 1, 2, 22})) {
        badge->setTextureScale(s);
        badge->setSize(w, h);
        badge->setPosition(x, y);
        badge->setTouchable(false);
        // The background is optional: if the picture is not found, the number is still drawn in
        // the same place.
        _numBg = &addChild(std::move(badge));
    }
    auto number =
        std::make_unique<TextField>(w, h, badgeText(count), "Verdana", float(FontSize::LITTLE_SMALL()), 0xFFFFFE);
    number->setMarkup(false);
    number->setHAlign(TextField::HAlign::CENTER);
    number->setTouchable(false);
    number->setPosition(x, y);
    _numTxt = &addChild(std::move(number));
    flatten();
}

void ItemIcon::setText(std::string_view caption) {
    const float s = uiScale();
    // The field is made on the first call and reused afterwards, so later captions change only its
    // text.
    if (!_text) {
        auto field = std::make_unique<TextField>(SIDE * s, 30 * s, std::string(caption), "Verdana",
                                                 float(FontSize::LITTLE_SMALL()), 0xFFFFFE, true);
        field->setMarkup(false);
        field->setHAlign(TextField::HAlign::CENTER);
        field->setTouchable(false);
        _text = &addChild(std::move(field));
    } else {
        _text->setText(std::string(caption));
    }
    _text->setPosition(0, _textY * s);
    flatten();
}

// The position is remembered even before there is a caption, and setText applies it when it makes
// one.
void ItemIcon::setTextPosY(float designY) {
    _textY = designY;
    if (_text) {
        _text->setPosition(0, _textY * uiScale());
        flatten();
    }
}

void ItemIcon::dispose() {
    // A second call does nothing, so the badge and cover are dropped once, before the base class
    // disposes of the rest.
    if (disposed()) return;
    dropBadge();
    if (_cover) drop(_cover);
    KLCell::dispose();
}

}  // namespace client::ui::kit
