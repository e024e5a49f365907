/*
 * Builds layered item icons in two steps: the icon type decides which members of a Parts bundle
 * are filled, then compose stacks the filled ones into one new Sprite. Frames, masks and badges
 * are cut from GameUI's shared atlases, while item, skill, face and gem pictures are icon objects
 * that join the given pool and may fill in later. A part left null is skipped, so a type without a
 * case still yields a container, though an empty one. addItemIcon does not call getIconType
 * itself: it trusts the type passed in, which is 0 by default.
 */
#include "client/common/image/ResAllItemBase.h"

#include <utility>

#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/common/image/RISpiritSmallIcon.h"
#include "client/common/image/RIStoneIcon.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::common::image {

using engine::display::DisplayObject;
using engine::display::Sprite;
using enum_::ItemType;
using ui::GameUI;

namespace {

// The parts of a composed icon, added in this order.
struct Parts {
    std::unique_ptr<DisplayObject> background, genderFrame, picture, engravingMask, typeBadge, fragmentMask, soulBadge,
        gem;
};

std::unique_ptr<DisplayObject> iconPart(std::string_view region) {
    return KLUtil::getImage(region, GameUI::atlas_icon());
}

// A scale that is zero, negative or not finite counts as 1, so offsets built from it stay usable.
float scale() {
    const double s = utils::Constants::uiScale();
    return std::isfinite(s) && s > 0 ? float(s) : 1.0f;
}

// The frame of an equipment piece's or a skill's grade.
std::unique_ptr<DisplayObject> gradeFrame(const dat::SheetName<dat::ItemRow>& sheet, long long id) {
    // Without a row the region is just "head_", with no grade after it.
    const auto* row = dat::row(sheet, id);
    return iconPart("head_" + (row ? row->aptitudeText() : std::string()));
}

// Shared by crew members (type 2) and their souls (type 10). Without a role row the face id falls
// back to 0 and the frame to role_head_1.
void crewParts(Parts& parts, long long roleId, int poolId) {
    const auto* row = dat::row(dat::ROLE_SHEET, roleId);
    parts.background = iconPart("head_" + (row ? std::to_string(row->apt) : std::string()));
    parts.picture = std::make_unique<RIFaceIcon>(row ? row->face : 0, poolId);
    // The quotient decides: a gender of 21 gives 2 in integer division and so role_head_2, while
    // 11 gives 1 and role_head_1.
    const bool second = row && row->gender / 10 == 2;
    parts.genderFrame = KLUtil::getImage(second ? "role_head_2" : "role_head_1", GameUI::atlas_head());
}

void engravingParts(Parts& parts, long long id, int poolId) {
    const std::string apt = ItemType::getTaBenAptById(id).value_or("");
    // Only a single letter from A to D has a frame: C becomes 'C' - 'A' + 1 = 3, so head_3. Any
    // other grade leaves the background null and the icon frameless.
    if (apt.size() == 1 && apt[0] >= 'A' && apt[0] <= 'D')
        parts.background = iconPart("head_" + std::to_string(apt[0] - 'A' + 1));
    parts.picture = std::make_unique<RISkillSmallIcon>(ItemType::getTaBenSkillIdById(id).value_or(0), poolId);
    parts.engravingMask = iconPart("keying_mask");
    parts.typeBadge = iconPart(ResAllItemBase::getTaBenTypeBadge(ItemType::getTaBenTypeById(id).value_or("")));
}

// The part must already be a child of the box, at its origin, because the bounds are those of the
// whole box so far. With bounds 100 wide from x 0, a part 60 wide goes to x = 20.
void centre(DisplayObject& part, const Sprite& box) {
    const auto b = box.bounds();
    part.setPosition(b.x + (b.width - part.width()) / 2, b.y + (b.height - part.height()) / 2);
}

// The order of the addChild calls is the stacking order, later parts lying on top, and each
// placement depends on what was added before it. Moving a step therefore changes both what covers
// what and where it sits.
std::unique_ptr<Sprite> compose(Parts parts) {
    auto box = std::make_unique<Sprite>();
    const float s = scale();
    if (parts.background) box->addChild(std::move(parts.background));
    if (parts.genderFrame) centre(box->addChild(std::move(parts.genderFrame)), *box);
    // The inset is 5 design pixels, so at a UI scale of 2 the picture starts at (10, 10).
    if (parts.picture) box->addChild(std::move(parts.picture)).setPosition(5 * s, 5 * s);
    if (parts.engravingMask) centre(box->addChild(std::move(parts.engravingMask)), *box);
    if (parts.typeBadge) {
        // Measured before the badge joins, so that the badge cannot widen the box it is aligned
        // to. In a box 100 wide, a badge 30 wide goes to x = 70.
        const float width = box->width();
        auto& badge = box->addChild(std::move(parts.typeBadge));
        badge.setPosition(width - badge.width(), 0);
    }
    if (parts.fragmentMask) centre(box->addChild(std::move(parts.fragmentMask)), *box);
    if (parts.soulBadge) {
        // In the bottom right corner of the frame, as the item cells show it.
        const auto b = box->bounds();
        auto& soul = box->addChild(std::move(parts.soulBadge));
        soul.setPosition(b.right() - soul.width(), b.bottom() - soul.height());
    }
    if (parts.gem) box->addChild(std::move(parts.gem));
    return box;
}

}  // namespace

// Compares the id's kind name with the table by exact match. Both Skill and CanJuan map to 1, and
// addItemIcon tells those two apart again by the id.
int ResAllItemBase::getIconType(long long itemId) {
    static const std::pair<std::string_view, int> TYPES[] = {
        {"ZhuangBei", 0},
        {"Skill", 1},
        {"CanJuan", 1},
        {"Role", 2},
        {"FuZhu", 4},
        {"TeShu", 4},
        {"LiBao", 5},
        {"Soul", 10},
        {"Spirit", 12},
        {"Stone", 13},
        {"ZhuangBeiSuiPian", 11},
        {"TuoBen", 14},
        {"TaBenSuiPian", 15},
    };
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (kind)
        for (const auto& [name, type] : TYPES)
            if (name == *kind) return type;
    return 4;
}

// The ten known attributes share five backgrounds in pairs, DEF and REDUCE both giving
// stone_huangse, for example. Any other attribute gets stone_heise.
std::string ResAllItemBase::getAttrType(std::string_view attr) {
    static const std::pair<std::string_view, std::string_view> REGIONS[] = {
        {"HP", "stone_hongse"},   {"BSK", "stone_hongse"},     {"ATK", "stone_zise"}, {"UNTI_BSK", "stone_zise"},
        {"DEF", "stone_huangse"}, {"REDUCE", "stone_huangse"}, {"MP", "stone_lanse"}, {"AVD", "stone_lanse"},
        {"HIT", "stone_lvse"},    {"REFLECT", "stone_lvse"},
    };
    for (const auto& [name, region] : REGIONS)
        if (name == attr) return std::string(region);
    return "stone_heise";
}

std::string ResAllItemBase::getTaBenTypeBadge(std::string_view type) {
    static const std::pair<std::string_view, std::string_view> BADGES[] = {
        {"STRENGTH", "keying_enhance_icon"},
        {"TRIGGER", "keying_trigger_icon"},
        {"BSK", "keying_crit_icon"},
        {"VOLLEY", "keying_aoe_icon"},
        {"ATK", "keying_attack_icon"},
        {"DEF", "keying_defence_icon"},
        {"HP", "keying_hp_icon"},
        {"BSKHURT", "keying_violent_icon"},
        {"MP", "keying_mp_icon"},
    };
    for (const auto& [name, badge] : BADGES)
        if (name == type) return std::string(badge);
    return std::string(type);
}

std::unique_ptr<Sprite> ResAllItemBase::addItemIcon(long long itemId, int poolId, int iconType) {
    Parts parts;
    // Tested before the switch because these two ids have no table row. Both pictures come
    // straight from the icon atlas, so poolId plays no part here.
    if (itemId == -1 || itemId == -2) {
        parts.background = iconPart("head_5");
        parts.picture = iconPart(itemId == -1 ? "yuanbao" : "yinbi");
        return compose(std::move(parts));
    }
    switch (iconType) {
        case 0:
            parts.background = gradeFrame(dat::ZHUANGBEI_SHEET, itemId);
            parts.picture = std::make_unique<RIItemSmallIcon>(itemId, poolId);
            break;
        case 1: {
            const bool fragment = ItemType::getItemTypeByItemid(itemId) == ItemType::CanJuan();
            // A fragment is drawn as the skill it belongs to: frame and picture both use the
            // skill's id, and only the mask marks it as a fragment.
            const long long skillId = fragment ? ItemType::getSkillIdFromCanjuanId(itemId) : itemId;
            parts.background = gradeFrame(dat::SKILL_SHEET, skillId);
            parts.picture = std::make_unique<RISkillSmallIcon>(skillId, poolId);
            if (fragment) parts.fragmentMask = iconPart("mask_suipian");
            break;
        }
        case 2:
            crewParts(parts, itemId, poolId);
            break;
        case 4:
            // The frame is fixed here, so no sheet is read for a grade.
            parts.background = iconPart("head_5");
            parts.picture = std::make_unique<RIItemSmallIcon>(itemId, poolId);
            break;
        case 5:
            parts.background = iconPart("head_5");
            parts.picture = iconPart("icon_libao");
            break;
        case 10:
            // A soul's id lies 1000000 above its role's: 1000123 shows role 123, with the soul
            // badge added.
            crewParts(parts, itemId - 1000000, poolId);
            parts.soulBadge = iconPart("icon_soul");
            break;
        case 11: {
            // Frame and picture are those of the whole piece, whose id is 9000000 higher: 1000005
            // leads to 10000005.
            const long long equipId = itemId + 9000000;
            // An id that leads to no equipment row gets an empty container, without even the
            // fragment mask.
            if (!dat::row(dat::ZHUANGBEI_SHEET, equipId)) break;
            parts.background = gradeFrame(dat::ZHUANGBEI_SHEET, equipId);
            parts.picture = std::make_unique<RIItemSmallIcon>(equipId, poolId);
            parts.fragmentMask = iconPart("mask_suipian");
            break;
        }
        case 12:
            // The shell cell of the shells screens stands here as the shell's small icon.
            parts.picture = std::make_unique<RISpiritSmallIcon>(itemId, poolId);
            break;
        case 13: {
            const auto* row = dat::row(dat::STONE_SHEET, itemId);
            if (!row) break;
            // Background and stone get a container of their own, which compose adds as one part at
            // the origin, without the inset other pictures get. The background goes in first so
            // that the stone lies over it.
            auto gem = std::make_unique<Sprite>();
            if (auto bg = iconPart(getAttrType(row->attrType.value_or("")))) gem->addChild(std::move(bg));
            gem->addChild(std::make_unique<RIStoneIcon>(itemId, poolId));
            parts.gem = std::move(gem);
            break;
        }
        case 14:
            engravingParts(parts, itemId, poolId);
            break;
        case 15:
            // The shifted id is used for every engraving lookup (grade, skill and type), so a
            // fragment looks like its whole engraving with the mask on top.
            engravingParts(parts, itemId + 14000000, poolId);
            parts.fragmentMask = iconPart("mask_suipian");
            break;
        default:
            break;
    }
    return compose(std::move(parts));
}

}  // namespace client::common::image
