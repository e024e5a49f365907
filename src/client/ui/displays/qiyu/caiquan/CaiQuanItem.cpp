/*
 * Lays out one stake row and answers its taps. The constructor draws the fixed parts and remembers
 * the two frames' boxes; setData1 later uses those boxes to place icons, captions and corner
 * marks. It also stores the pair and index that onAction needs, so the button has no effect before
 * that call. The static helpers sort an id into money, equipment, skill or other item, and choose
 * the icon, the caption and the info window from that.
 */
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"

#include "client/FontSize.h"
#include "client/common/enum/ItemType.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::caiquan {

namespace {

using ::client::common::enum_::ItemType;
using data::CaiQuanDataManager;

constexpr float CAPTION_HEIGHT = 30;
constexpr float CAPTION_WIDTH = 170;

// Wrapping and markup are off, so a name stays on one line and tags in it are shown as plain text.
kit::TextStyle captionStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = CaiQuanItem::CAPTION_COLOR;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.wordWrap = false;
    style.markup = false;
    return style;
}

kit::TextStyle titleStyle() {
    kit::TextStyle style = kit::styles::windowBold();
    style.color = welcome::UIConfig::COLOR_BLACK;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    return style;
}

}  // namespace

CaiQuanItem::CaiQuanItem(kit::Builder::Atlas atlas, int poolId, bool vipRow)
    : _atlas(std::move(atlas)), _poolId(poolId), _vipRow(vipRow) {
    const kit::Builder shared(*this, GameUI::atlas_icon2(), _subscriptions);
    // Read before the first builder() call, because builder() uses the plate's height for its box.
    _plate = shared.regionSize("listBg");
    const kit::Builder row = builder();
    const kit::Builder plate =
        row.withAtlas(GameUI::atlas_icon2()).within(kit::area(_plate.width, _plate.height).centreX(0).top(0));
    plate.image("listBg", kit::topLeft());
    plate.text(TITLE, kit::area().top(8).height(34), titleStyle());
    const kit::Builder frames = plate.withAtlas(GameUI::atlas_icon());
    const kit::Size frame = frames.regionSize("chengBian");
    _stakeFrame = frames.box(kit::area(frame.width, frame.height).left(STAKE_X).top(48));
    frames.image("chengBian", kit::at(_stakeFrame.x, _stakeFrame.y));
    auto* arrow = frames.image("arrow", kit::rightOf(_stakeFrame, 14));
    // If the arrow picture is missing, a 40 wide box stands in for it, so the prize still has a
    // place. With a frame of width w, the prize then starts at 40 + w + 40 + 14 = w + 94.
    const kit::Box arrowBox =
        arrow ? frames.boxOf(*arrow) : kit::Box{_stakeFrame.x + frame.width, _stakeFrame.y, 40, 0};
    _prizeFrame = kit::Box{arrowBox.x + arrowBox.width + 14, _stakeFrame.y, frame.width, frame.height};
    frames.image("chengBian", kit::at(_prizeFrame.x, _prizeFrame.y));
    if (_vipRow)
        plate.withAtlas(_atlas).image(
            "vip4", kit::at(_prizeFrame.x + _prizeFrame.width + 8, _prizeFrame.y + frame.height - 40));
    _play = &plate.button(
        kit::Look{
            .up = "btn_red", .down = "btn_red_down", .icon = "btn_1_up", .downIcon = "btn_1_down", .icons = _atlas},
        kit::centreRight(-30, 15), [this] { onAction(); });
}

CaiQuanItem::~CaiQuanItem() = default;

// Works in a design space 640 wide, the same width that cWidth and cHeight convert to stage units.
kit::Builder CaiQuanItem::builder() {
    return kit::Builder(*this, _atlas, _subscriptions, kit::Box{0, 0, 640, _plate.height});
}

float CaiQuanItem::cWidth() const { return kit::DesignSize{640, _plate.height}.stageWidth(); }
float CaiQuanItem::cHeight() const { return kit::DesignSize{640, _plate.height}.stageHeight(); }

// Nothing here removes icons from an earlier call, so a row is meant to be filled once;
// CaiQuanCell builds new rows for each offer it shows.
void CaiQuanItem::setData1(const net::data::huodong::CaiQuanPairData& pair, int index) {
    _pair = pair;
    _index = index;
    const kit::Builder row = builder();
    // The frame boxes are measured from the plate, but this builder starts at the row's left edge,
    // so the plate's margin is added. With a plate 600 wide the margin is 20, and the stake frame
    // at 40 lands at 60.
    const float plateLeft = (640 - _plate.width) / 2;
    const auto showOne = [&](const kit::Box& frameBox, int id, int count, const char* corner, bool stake) {
        const kit::Box box{plateLeft + frameBox.x, frameBox.y, frameBox.width, frameBox.height};
        const kit::Builder frame = row.within(box);
        auto& icon = frame.add(createOneItemIcon(id, _poolId), kit::centre());
        // id and count are captured by value because the tap comes long after this call has
        // returned.
        frame.onTap(icon, [id, count] { showItemInfoPanel(id, count); });
        // Put on the row and not in the frame, so the 170 wide caption can reach past it. For a
        // frame 100 wide it starts 35 to the left of the frame and stays centred under it.
        row.text(caption(id, count),
                 kit::area(CAPTION_WIDTH, CAPTION_HEIGHT)
                     .left(box.x + (box.width - CAPTION_WIDTH) / 2)
                     .top(box.y + box.height),
                 captionStyle());
        frame.image(corner, kit::topRight());
        (stake ? _stakeIcon : _prizeIcon) = &icon;
    };
    showOne(_stakeFrame, pair.fromId, pair.fromCount, "icon_corner_source", true);
    showOne(_prizeFrame, pair.toId, pair.toCount, "icon_corner_target", false);
}

// The two money ids are tested first, and an id that matches no test gets the plain item icon.
std::unique_ptr<engine::ui::Control> CaiQuanItem::createOneItemIcon(int itemId, int poolId) {
    if (itemId == CaiQuanDataManager::SILVER) return std::make_unique<kit::ItemIcon>(kit::ItemIcon::TYPE_YINBI, poolId);
    if (itemId == CaiQuanDataManager::GOLD) return std::make_unique<kit::ItemIcon>(kit::ItemIcon::TYPE_YUANBAO, poolId);
    if (ItemType::isItemAEquip(itemId)) return std::make_unique<components::EquipIcon>(itemId, poolId);
    if (ItemType::isItemASkill(itemId)) return std::make_unique<components::SkillIcon>(itemId, poolId);
    return std::make_unique<components::ItemIcon>(itemId, poolId);
}

// An amount of 500 in money reads as the name followed by 500, while two of an item read as the
// name followed by x2.
std::string CaiQuanItem::caption(int itemId, int count) {
    const std::string name = CaiQuanDataManager::getItemName(itemId);
    if (CaiQuanDataManager::isItemMoney(itemId)) return name + std::to_string(count);
    return name + "x" + std::to_string(count);
}

void CaiQuanItem::showItemInfoPanel(int itemId, int count) {
    if (CaiQuanDataManager::isItemMoney(itemId)) return;
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    // An id without a known type opens nothing.
    if (!kind) return;
    if (*kind == ItemType::Skill()) {
        data::openWindow(data::SkillDataManager::VIEW_SKILL_WINDOW, data::SkillDataManager::baseSkill(itemId));
    } else if (*kind == ItemType::ZhuangBei()) {
        auto piece = data::EquipDataManager::basePiece(itemId);
        // The base piece takes the offer's count, so the window describes what the row shows. The
        // skill and item windows do not use the count.
        piece.quantity = count;
        data::openWindow(data::EquipDataManager::VIEW_EQUIP_WINDOW, piece);
    } else if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu()) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<bag::ItemInfoWindow>(itemId, bag::ItemInfoWindow::TITLE, true));
    }
}

void CaiQuanItem::onAction() {
    if (!_pair) return;
    // Both tests must pass: enough of the stake at level 1, and a uid for it. If either fails, the
    // tip opens instead of the throw window.
    if (CaiQuanDataManager::hasItemWithLevel1(_pair->fromId, _pair->fromCount) &&
        CaiQuanDataManager::getItemUid(_pair->fromId)) {
        data::caiQuanData().openThrowWindow(_index);
        return;
    }
    // Silver and gold share the one money tip; everything else gets the item tip.
    const bool money = CaiQuanDataManager::isItemMoney(_pair->fromId);
    components::KLPopUpManager::addPopUp(std::make_unique<CaiQuanFailedTipWindow>(
        money ? CaiQuanFailedTipWindow::YUANBAO : CaiQuanFailedTipWindow::ITEM));
}

void CaiQuanItem::dispose() {
    if (disposed()) return;
    // Drops the tap and button handlers, which hold this row, before the base class is disposed.
    _subscriptions.clear();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::qiyu::caiquan
