/*
 * Builds the pieces of a scroll list element and files each one under a named layer. For an item
 * icon, partsOf() turns an id and icon type into a set of unplaced parts, and addItemIcon() then
 * measures, positions and moves them into layers, with the frame first because the others are
 * placed against it. Texts go to the text layer through addTextField(), which addIconLabel() also
 * ends in. Touches on attached objects run through the shared _tap detector, which container
 * scrolling also informs, and reach onTouch() only when it accepts them as a tap.
 */
#include "client/ui/components/KLLayerElementRender.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/common/image/RISpiritIcon.h"
#include "client/common/image/RIStoneIcon.h"
#include "client/common/image/ResAllItemBase.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/components/Measure.h"
#include "client/utils/Constants.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

using ::client::common::KLUtil;
using ::client::common::enum_::ItemType;
using engine::display::DisplayObject;
namespace image = ::client::common::image;

namespace {

// Subtracted from a soul's id to find its row in ROLE_SHEET: 1000025 belongs to role 25.
constexpr long long SOUL_BASE = 1000000;
// Added to a fragment's id to get the id of its equipment: 1000123 becomes 10000123.
constexpr long long FRAGMENT_OFFSET = 9000000;

float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }

// The frame of an aptitude; a row without one gets the plain frame.
std::string aptFrame(const std::string& apt) { return "head_" + (apt.empty() ? std::string("5") : apt); }

// A missing row and a row without an aptitude both end in "head_5".
std::string itemFrame(const ::client::common::dat::SheetName<::client::common::dat::ItemRow>& sheet, long long id) {
    const auto* row = ::client::common::dat::row(sheet, id);
    return aptFrame(row ? row->aptitudeText() : std::string());
}

// A crew member's frame: by its quality (1 to 4), the plain frame without one.
std::string crewFrame(const ::client::common::dat::RoleRow* row) {
    return aptFrame(row && row->apt != 0 ? std::to_string(row->apt) : std::string());
}

// A picture that isn't found comes back as null, which addItemIcon() treats as a part to leave
// out.
std::unique_ptr<DisplayObject> iconImage(std::string_view region, bool touchable) {
    auto img = KLUtil::getImage(region, GameUI::atlas_icon(), touchable);
    if (img) img->setScale(uiScale());
    return img;
}

// The frame of an engraving aptitude A to D; none for another aptitude.
std::string engravingFrame(const std::string& apt) {
    // A gives "head_1" and D gives "head_4". The empty result means that no frame is built.
    if (apt.size() == 1 && apt[0] >= 'A' && apt[0] <= 'D') return "head_" + std::to_string(apt[0] - 'A' + 1);
    return {};
}

// The remainder in C++ keeps the sign of n, so it is shifted to stay within 0 to m - 1: for -3 and
// 10, -3 becomes 7. A negative id thus still gives a valid layer index.
long long mod(long long n, long long m) { return ((n % m) + m) % m; }

// The parts chosen for one icon, not yet placed. The pointers own their objects until
// addItemIcon() moves them into layers; an empty frame name or a null pointer means that the part
// is absent.
struct IconParts {
    std::string frame;
    std::unique_ptr<DisplayObject> picture;
    std::string layer;
    bool frameTouchable = true;
    std::unique_ptr<DisplayObject> engravingMask, typeBadge, fragmentMask, soulMark;
};

// An object already in the tree is asked for its own size; a detached one is measured with its
// scale.
float widthOf(const DisplayObject& o) { return o.parent() ? o.cWidth() : scaledWidth(o); }
float heightOf(const DisplayObject& o) { return o.parent() ? o.cHeight() : scaledHeight(o); }

// Icon pictures report their final size (before their texture has come); images measure.
float sizeW(const DisplayObject& o) {
    // The cast picks out pictures whose texture may still be on its way, so that they are centred
    // by their final size even while detached.
    return dynamic_cast<const image::ResTextureImageBase*>(&o) ? o.cWidth() : widthOf(o);
}
float sizeH(const DisplayObject& o) {
    return dynamic_cast<const image::ResTextureImageBase*>(&o) ? o.cHeight() : heightOf(o);
}

// Shared by icon types 14 and 15. Frame, mask and badge are all made untouchable, and an aptitude
// outside A to D leaves the frame name empty, which also makes addItemIcon() skip the mask and the
// badge.
void engraving(IconParts& parts, const std::string& apt, const std::string& type, long long skillId, int poolId) {
    parts.frame = engravingFrame(apt);
    parts.frameTouchable = false;
    parts.picture = std::make_unique<image::RISkillSmallIcon>(skillId, poolId);
    parts.engravingMask = iconImage("keying_mask", false);
    parts.typeBadge = iconImage(image::ResAllItemBase::getTaBenTypeBadge(type), false);
}

// Chooses frame, pictures and layer for an id without placing anything. An icon type that has no
// case gives nullopt, and addItemIcon() then adds nothing and returns null.
std::optional<IconParts> partsOf(long long id, int poolId, int iconType) {
    using L = common::layerScrollController::LayerElementBase;
    IconParts p;
    // The two currency ids are tested before the switch, so iconType has no effect on them.
    if (id == -1 || id == -2) {
        p.frame = "head_5";
        p.picture = iconImage(id == -1 ? "yuanbao" : "yinbi", false);
        p.layer = L::getLayerIconNameByIndex(0);
        return p;
    }
    switch (iconType) {
        case 0:
            p.frame = itemFrame(::client::common::dat::ZHUANGBEI_SHEET, id);
            p.picture = std::make_unique<image::RIItemSmallIcon>(id, poolId);
            p.layer = L::getEquipIconLayerIconNameById(id);
            break;
        case 1:
            p.frame = itemFrame(::client::common::dat::SKILL_SHEET, id);
            p.picture = std::make_unique<image::RISkillSmallIcon>(id, poolId);
            p.layer = L::getSkillIconLayerIconNameById(id);
            break;
        case 2: {
            // The id names a role, while picture and layer go by the face in its row. An unknown
            // role falls back to face 0 in the plain frame.
            const auto* row = ::client::common::dat::row(::client::common::dat::ROLE_SHEET, id);
            const long long face = row ? row->face : 0;
            p.frame = crewFrame(row);
            p.picture = std::make_unique<image::RIFaceIcon>(face, poolId);
            p.layer = L::getFaceLayerIconNameById(face);
            break;
        }
        case 3:
        case 4:
            p.frame = "head_5";
            // Type 3 takes the id as a face id directly, with no role lookup; type 4 takes it as
            // an item id.
            if (iconType == 3)
                p.picture = std::make_unique<image::RIFaceIcon>(id, poolId);
            else
                p.picture = std::make_unique<image::RIItemSmallIcon>(id, poolId);
            // The last digit picks one of the ten icon layers: id 1237 goes to index 7.
            p.layer = L::getLayerIconNameByIndex(mod(id, 10));
            break;
        case 5:
            p.frame = "head_5";
            p.picture = iconImage("icon_libao", true);
            p.layer = L::getLayerIconNameByIndex(mod(id, 10));
            break;
        case 10: {
            // Everything here works on the id less SOUL_BASE: 1000025 shows the face of role 25
            // and goes to layer index 5.
            const auto* row = ::client::common::dat::row(::client::common::dat::ROLE_SHEET, id - SOUL_BASE);
            p.frame = crewFrame(row);
            p.picture = std::make_unique<image::RIFaceIcon>(row ? row->face : 0, poolId);
            p.soulMark = iconImage("icon_soul", true);
            p.layer = L::getLayerIconNameByIndex(mod(id - SOUL_BASE, 10));
            break;
        }
        case 11: {
            const long long equip = id + FRAGMENT_OFFSET;
            p.frame = "head_5";
            p.picture = std::make_unique<image::RIItemSmallIcon>(equip, poolId);
            // The fragment mask is added only if the shifted id really has an equipment row.
            if (::client::common::dat::row(::client::common::dat::ZHUANGBEI_SHEET, equip))
                p.fragmentMask = iconImage("mask_suipian", true);
            p.layer = L::getLayerIconNameByIndex(mod(equip, 10));
            break;
        }
        case 12:
            // The shell's own picture, unframed, stands for its cell.
            p.picture = std::make_unique<image::RISpiritIcon>(id, poolId);
            p.layer = L::getLayerIconNameByIndex(0);
            break;
        case 13:
            p.frame = "head_5";
            p.picture = std::make_unique<image::RIStoneIcon>(id, poolId);
            p.layer = L::getLayerIconNameByIndex(0);
            break;
        case 14:
            // An id that ItemType can't resolve gives an empty aptitude, hence no frame, and skill
            // id 0.
            engraving(p, ItemType::getTaBenAptById(id).value_or(""), ItemType::getTaBenTypeById(id).value_or(""),
                      ItemType::getTaBenSkillIdById(id).value_or(0), poolId);
            // Engraving icons use only the layer indexes 0 to 2.
            p.layer = L::getLayerIconNameByIndex(mod(id, 3));
            break;
        case 15:
            engraving(p, ItemType::getTaBenSuiPianAptById(id).value_or(""),
                      ItemType::getTaBenSuiPianTypeById(id).value_or(""),
                      ItemType::getTaBenSuiPianSkillIdById(id).value_or(0), poolId);
            p.fragmentMask = iconImage("mask_suipian", false);
            p.layer = L::getLayerIconNameByIndex(mod(id, 3));
            break;
        default:
            return std::nullopt;
    }
    return p;
}

}  // namespace

KLLayerElementRender::KLLayerElementRender(engine::ui::ListItem data) : _data(std::move(data)) {}
KLLayerElementRender::~KLLayerElementRender() = default;

std::vector<std::string> KLLayerElementRender::layerNames() const {
    // The ten indexed names cover every result of mod(id, 10) in partsOf(), so a change to that
    // divisor needs a matching change here. The text layer is listed after all picture layers.
    std::vector<std::string> names{LAYER_BG, LAYER_ATLAS, LAYER_ITEM_BG, LAYER_GAME_ICON};
    for (int i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_TEXT);
    return names;
}

DisplayObject* KLLayerElementRender::addItemIcon(long long id, int poolId, int iconType, int x, int y) {
    auto parts = partsOf(id, poolId, iconType);
    if (!parts) return nullptr;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    DisplayObject* frame = nullptr;
    float fw = 0;
    float fh = 0;
    if (!parts->frame.empty()) {
        if (auto made = iconImage(parts->frame, parts->frameTouchable)) {
            made->setPosition(fx, fy);
            // The size is read before the move, which leaves made empty. An icon without a frame
            // doesn't touch _iconWidth and _iconHeight, so they keep the values of the last framed
            // one.
            fw = scaledWidth(*made);
            fh = scaledHeight(*made);
            _iconWidth = fw;
            _iconHeight = fh;
            frame = addChildToLayer(std::move(made), LAYER_GAME_ICON);
        }
    }
    // A frame 100 wide at x = 10 puts a picture 80 wide at x = 20. Without a frame there is
    // nothing to centre in, and the part starts at the given position.
    const auto centred = [&](DisplayObject& o) {
        if (frame)
            o.setPosition(fx + (fw - sizeW(o)) / 2, fy + (fh - sizeH(o)) / 2);
        else
            o.setPosition(fx, fy);
    };
    DisplayObject* picture = nullptr;
    if (parts->picture) {
        centred(*parts->picture);
        picture = addChildToLayer(std::move(parts->picture), parts->layer);
    }
    // Mask and badge of an engraving are dropped when it has no frame, unlike the fragment mask
    // and soul mark below, which are kept.
    if (parts->engravingMask && frame) {
        centred(*parts->engravingMask);
        addChildToLayer(std::move(parts->engravingMask), parts->layer);
    }
    if (parts->typeBadge && frame) {
        // The right edges meet at the top corner: with the frame at x = 10 and 100 wide, a badge
        // 20 wide goes to x = 90.
        parts->typeBadge->setPosition(fx + fw - sizeW(*parts->typeBadge), fy);
        addChildToLayer(std::move(parts->typeBadge), parts->layer);
    }
    if (parts->fragmentMask) {
        centred(*parts->fragmentMask);
        addChildToLayer(std::move(parts->fragmentMask), parts->layer);
    }
    // The soul mark sits in the frame's bottom right corner.
    if (parts->soulMark) {
        auto& mark = *parts->soulMark;
        if (frame)
            mark.setPosition(fx + fw - sizeW(mark), fy + fh - sizeH(mark));
        else
            mark.setPosition(fx, fy);
        addChildToLayer(std::move(parts->soulMark), parts->layer);
    }
    return frame ? frame : picture;
}

// Maps the kind name of an item to the icon type that partsOf() expects. The two have to agree: a
// type returned here without a case there would show no icon.
int KLLayerElementRender::getIconType(long long itemId) {
    static const std::pair<std::string_view, int> TYPES[] = {
        {"FuZhu", 4}, {"TeShu", 4},   {"ZhuangBei", 0},         {"Skill", 1},  {"Role", 2},    {"LiBao", 5},
        {"Soul", 10}, {"Spirit", 12}, {"ZhuangBeiSuiPian", 11}, {"Stone", 13}, {"TuoBen", 14}, {"TaBenSuiPian", 15},
    };
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (kind)
        for (const auto& [name, type] : TYPES)
            if (name == *kind) return type;
    // An id without a kind, or with a kind not in the table, is shown as type 4, an item picture
    // in the plain frame.
    return 4;
}

engine::display::TextField* KLLayerElementRender::addTextField(const std::string& text, float x, float y,
                                                               const Style& style) {
    auto field = std::make_unique<engine::display::TextField>(style.width.value_or(150), style.height.value_or(40));
    // The size in the style is a step that getFontDPI() converts, not the final size of the field.
    field->setFontSize(static_cast<float>(KLUtil::getFontDPI(style.size.value_or(5))));
    field->setColor(style.color.value_or(0xFFFFFE));
    field->setVAlign(style.vAlign.value_or(engine::display::TextField::VAlign::TOP));
    field->setHAlign(style.hAlign.value_or(engine::display::TextField::HAlign::LEFT));
    field->setBold(style.bold.value_or(false));
    if (style.fontName) field->setFontName(*style.fontName);
    field->setMarkup(false);
    field->setText(text);
    field->setPosition(x, y);
    // The cast relies on addChildToLayer() returning the same object it was given.
    return static_cast<engine::display::TextField*>(addChildToLayer(std::move(field), LAYER_TEXT));
}

engine::display::TextField* KLLayerElementRender::addIconLabel(std::string_view iconName, const std::string& text,
                                                               float x, float y, Style style, const Atlas& from,
                                                               float scale) {
    if (iconName.empty()) return addTextField(text, x, y, style);
    const Atlas& source = from ? from : GameUI::atlas_icon();
    auto icon = KLUtil::getImage(iconName, source);
    // A missing picture leaves the text where the picture would have begun.
    if (!icon) return addTextField(text, x, y, style);
    if (scale != 1) icon->setScale(scale);
    icon->setPosition(x, y);
    // Measured after scaling and before the move, since the text's position depends on both
    // values.
    const float w = scaledWidth(*icon);
    const float h = scaledHeight(*icon);
    // Atlases are compared by pointer, so passing the shared icon atlas explicitly files the
    // picture under the same layer as passing none.
    addChildToLayer(std::move(icon), source == GameUI::atlas_icon() ? LAYER_GAME_ICON : LAYER_ATLAS);
    // style is a copy, so filling in the icon's height leaves the caller's style unchanged.
    if (!style.height) style.height = h;
    // With an icon 40 high and a normal font size of 24, the text starts 8 below the icon's top.
    const float textY = y + (h - static_cast<float>(FontSize::NORMAL())) / 2;
    return addTextField(text, x + w + 5 * uiScale(), textY, style);
}

void KLLayerElementRender::attachTap(DisplayObject& object) {
    // The handler captures this, so its connection is kept in _subscriptions for dispose() to cut.
    _subscriptions += object.addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) {
        if (auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e)) fmTouchEventHandle(*touch);
    });
}

void KLLayerElementRender::fmTouchEventHandle(engine::display::TouchEvent& event) {
    auto* target = dynamic_cast<DisplayObject*>(event.currentTarget());
    // Only an accepted tap is stopped from propagating; other touches travel on to the objects
    // above.
    if (!target || !_tap.handle(event, *target)) return;
    event.stopPropagation();
    onTouch(event);
}

void KLLayerElementRender::setLayerScrollContainer(common::layerScrollController::LayerScrollContainer* container) {
    LayerElementBase::setLayerScrollContainer(container);
    // The old connection is cut first, so an element that changes containers isn't told of
    // scrolling in the former one. A null container just ends the listening.
    _containerScroll.disconnect();
    if (container)
        _containerScroll = container->addEventListener(engine::ui::UiEventType::SCROLL,
                                                       [this](engine::core::Event&) { _tap.scrolled(false); });
}

void KLLayerElementRender::dispose() {
    // Both groups of handlers hold a raw this and are cut before the base class tears the element
    // down.
    _containerScroll.disconnect();
    _subscriptions.clear();
    _data.reset();
    LayerElementBase::dispose();
}

}  // namespace client::ui::components
