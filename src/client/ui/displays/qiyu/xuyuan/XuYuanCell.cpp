/*
 * Draws the prayer page and keeps it in step with the stored prayer state. initialize obtains the
 * texture pool and the atlases, drawUI lays out the fixed parts, and showData then fills in what
 * depends on the state: the button's face, the counts and the figures. State arriving through
 * setData is kept until the page is drawn; if none is there at drawing time, drawUI requests it. A
 * prayer leaves through onPray with the button disabled, and the next showData enables it again.
 */
#include "client/ui/displays/qiyu/xuyuan/XuYuanCell.h"

#include "client/common/image/RIFaceBody.h"
#include "client/common/image/RIFaceBodyName.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Clip.h"
#include "client/ui/kit/Skin.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::xuyuan {

namespace {

using data::QiYuDataManager;
using game::dataCenter::ClientDataType;
using welcome::UIConfig;

constexpr float TIP_TOP = 20;
constexpr float BOTTOM_HEIGHT = 130;
constexpr float BOTTOM_ABOVE_FOOT = 10;
constexpr float PANEL_GAP = 10;
constexpr float BODY_HEIGHT = 300;
// The member's figure stands this far left of the panel's right end.
constexpr float BODY_FROM_RIGHT = 160;
constexpr float BADGE_HEIGHT = 24;
constexpr float LABEL_HEIGHT = 34;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
QiYuDataManager& model() { return data::qiyuData(); }

const ::client::common::dat::RoleRow* roleRow(int roleId) {
    const auto& crew = centre().roleData;
    return crew ? crew->roleRow(roleId) : nullptr;
}

int itemCount() {
    const int item = QiYuDataManager::prayerItemId();
    const auto& bag = centre().bagData;
    // A missing bag or an item id that is not positive counts as 0, which also hides the badge.
    return item > 0 && bag ? bag->getItemCount(item) : 0;
}

}  // namespace

std::string XuYuanCell::countLabel(int used, int allowed) {
    return "祈祷次数:" + std::to_string(used) + "/" + std::to_string(allowed);
}

XuYuanCell::XuYuanCell() : HubCell(Kind::XU_YUAN, ATLAS) {}

XuYuanCell::~XuYuanCell() = default;

void XuYuanCell::initialize() {
    // The pool comes first because the item cell, the figure and the heads made later are given
    // its id.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] { onPoolLoaded(); });
    // The prayer's effect draws its counts from this atlas; the first cell that loads it hands
    // it to the hub model, which keeps it as long as it needs it.
    if (!model().xuyuan_count_atals) addAtlas(COUNT_ATLAS);
    HubCell::initialize();
}

void XuYuanCell::initUI() {
    // The model's slot is tested again because another cell may have filled it since initialize.
    // The hand-over comes before the base's initUI.
    if (atlasLoadComplete() && !model().xuyuan_count_atals)
        if (auto counts = getAtlas(COUNT_ATLAS)) model().xuyuan_count_atals = std::move(counts);
    HubCell::initUI();
}

int XuYuanCell::allowance() const {
    // With no player data the allowance is that of VIP level 0.
    return QiYuDataManager::prayerAllowance(centre().player ? centre().player->vip : 0);
}

void XuYuanCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Box tip = parts::wideStrip(cell, bg.box.y + TIP_TOP);
    cell.text(TIP, kit::Box{tip.x + 20, tip.y, tip.width - 40, tip.height},
              parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));

    // Measured up from the background's foot: with the background at y = 0 and 800 high, the strip
    // starts at 800 - 130 - 10 = 660 and ends at 790. The box is a member because showData places
    // a new button in it.
    _bottom = {bg.box.x + 10, bg.box.y + bg.box.height - BOTTOM_HEIGHT - BOTTOM_ABOVE_FOOT, bg.box.width - 20,
               BOTTOM_HEIGHT};
    const kit::Box& bottom = _bottom;
    cell.skin(kit::picture("bottom_bg"), bottom);
    const kit::Builder strip = cell.within(bottom);
    auto& item = strip.add(std::make_unique<components::ItemCell>(QiYuDataManager::prayerItemId(), _pool.id()),
                           kit::centreLeft(30));
    strip.onTap(item, [this] { openItemInfo(); });
    _item = &item;
    const kit::Box itemBox = strip.boxOf(item);
    const int count = itemCount();
    // The width follows the number of digits: a count of 7 gives 20, a count of 12 gives 40. The
    // badge's right and bottom edges meet those of the item cell.
    _badgeWidth = BADGE_DIGIT * float(std::to_string(count).size());
    const kit::Box badgeBox{itemBox.x + itemBox.width - _badgeWidth, itemBox.y + itemBox.height - BADGE_HEIGHT,
                            _badgeWidth, BADGE_HEIGHT};
    _badge = strip.nine(GameUI::atlas_icon(), "bg_point", {0, 0, 1, 24}, badgeBox);
    // The blank is a placeholder; updateItemCount, called next, sets the text and the visibility
    // together.
    _badgeText = &strip.text(" ", badgeBox, parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    updateItemCount();

    // Kept as a member so that a button remade with another face lands in the same place. The
    // label above it reaches 40 further on both sides, 280 in all.
    _prayBox = strip.box(kit::area(200, 70).right(30).bottom(12));
    _count = &strip.text(countLabel(0, 0),
                         kit::Box{_prayBox.x - 40, _prayBox.y - LABEL_HEIGHT, _prayBox.width + 80, LABEL_HEIGHT},
                         parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    // A starting face for a page drawn before any state is known; showData replaces the button if
    // the state calls for the other one.
    _prayFace = "mianFeiXuYuan";
    _pray = &strip.button(parts::cellButton(atlas(), _prayFace, _prayFace + "_down"), kit::at(_prayBox.x, _prayBox.y),
                          [this] { onPray(); });

    const float panelTop = tip.y + tip.height + PANEL_GAP;
    // Fills the space between the tip and the bottom strip, so both must be placed first. With the
    // tip's foot at 80 and the strip at 660, the panel starts at 90 and is 660 - 10 - 90 = 560
    // high.
    _panel = {bg.box.x + 20, panelTop, bg.box.width - 40, bottom.y - PANEL_GAP - panelTop};
    cell.skin(kit::picture("desc_bg"), _panel);
    const kit::Builder panel = cell.within(_panel);
    // Between the target's head at the left and the member's figure at the right.
    if (auto* arrow = panel.image("arrow", kit::centreLeft(160, -20))) arrow->setTouchable(false);
    _change = &panel.button(parts::cellButton(atlas(), "huanduiyuan", "huanduiyuan_down"), kit::bottomRight(-10, -10),
                            [this] { onChange(); });

    // State may have come before the drawing, when setData could only store it. Otherwise the
    // loading sign stays up until setData takes it down.
    if (_data) {
        showData();
    } else {
        components::Loading::showLoading();
        model().requestXuyuanQuery();
    }
}

void XuYuanCell::setData(kit::From<ClientDataType::XU_YUAN_DATA>,
                         const std::shared_ptr<net::data::huodong::XuyuanData>& state) {
    components::Loading::hideLoading();
    _data = state;
    // Before the drawing there is no button or panel to update; drawUI picks up the stored state
    // itself.
    if (drawn()) showData();
}

void XuYuanCell::onPageShown() {
    if (drawn()) showData();
}

// Removes the figures and clears their references together, so showsMember and showsTarget answer
// false until new ones are made. Missing figures are skipped, so it may be called at any time.
void XuYuanCell::dropFigures() {
    if (auto* body = _body.get()) body->removeFromParent(true);
    if (auto* head = _head.get()) head->removeFromParent(true);
    if (auto* name = _name.get()) name->removeFromParent(true);
    _body = nullptr;
    _head = nullptr;
    _name = nullptr;
}

void XuYuanCell::showData() {
    // Both the state and the button are needed: the button exists only after drawUI, and its face
    // depends on the state.
    if (!_data || !_pray.get()) return;
    // The old figures go first, since this method runs on each new state and each showing of the
    // page and would otherwise stack new figures on old ones.
    dropFigures();
    const kit::Builder cell = page();
    // A freeCount of 0 selects "mianFeiXuYuan", 1 or more selects "xuyuanxin". The button is
    // remade only when this differs from the face last drawn.
    const std::string face = _data->freeCount < 1 ? "mianFeiXuYuan" : "xuyuanxin";
    if (face != _prayFace) {
        _pray->removeFromParent(true);
        _prayFace = face;
        _pray = &cell.within(_bottom).button(parts::cellButton(atlas(), face, face + "_down"),
                                             kit::at(_prayBox.x, _prayBox.y), [this] { onPray(); });
    }
    // Undoes the disabling done by onPray, also when the button was not remade.
    _pray->setEnabled(true);
    if (auto* label = _count.get()) label->setText(countLabel(_data->prayersUsed(), allowance()));
    updateItemCount();

    // A soulId of 0 means that no member is chosen, and then neither the figure nor the target is
    // drawn.
    if (_data->soulId != 0) {
        const auto* member = roleRow(_data->soulId);
        // BODY_FROM_RIGHT is measured to the figure's middle: a panel at x = 20 and 600 wide gives
        // x = 20 + 600 - 160 - 150 = 310, so the middle is at 460, 160 short of the right end at
        // 620. The box stands on the panel's foot.
        const kit::Box pane{_panel.x + _panel.width - BODY_FROM_RIGHT - BODY_HEIGHT / 2,
                            _panel.y + _panel.height - BODY_HEIGHT, BODY_HEIGHT, BODY_HEIGHT};
        const kit::Builder clip = kit::clipped(cell, pane);
        // A member with no row is drawn with face 0.
        clip.add(std::make_unique<::client::common::image::RIFaceBody>(member ? member->face : 0, _pool.id()),
                 kit::at(0, 0));
        // Holds the clipping container and not the figure inside it, so dropFigures takes both
        // away at once.
        _body = dynamic_cast<engine::display::Sprite*>(&clip.container());
        // A member without a target role still has his figure shown, but no head or name appears,
        // and onPray refuses him.
        if (const int target = QiYuDataManager::getTargeRoleId(_data->soulId); target != 0) {
            const kit::Builder panel = cell.within(_panel);
            auto& head = panel.add(std::make_unique<components::RoleHeadCell>(target, _pool.id(), true),
                                   kit::centreLeft(30, -20));
            _head = &head;
            const kit::Box headBox = panel.boxOf(head);
            auto& name = panel.add(std::make_unique<::client::common::image::RIFaceBodyName>(
                                       QiYuDataManager::FACE_BASE + target, _pool.id()),
                                   kit::at(headBox.x - 30, headBox.y + headBox.height + 6));
            _name = &name;
        }
    }
    // The figures were added after this button, so it is moved to the last place among its
    // parent's children to stay in front.
    if (auto* change = _change.get(); change && change->parent())
        change->parent()->setChildIndex(*change, change->parent()->numChildren() - 1);
}

void XuYuanCell::updateItemCount() {
    auto* badge = _badge.get();
    auto* text = _badgeText.get();
    if (!badge || !text) return;
    const int count = itemCount();
    text->setText(count > 0 ? std::to_string(count) : "");
    badge->setVisible(count > 0);
}

// Checks the count first and the target second, so a player with no prayers left gets that notice
// whatever the member. Using 3 of 3 already refuses. Without state both used and soulId are taken
// as 0.
void XuYuanCell::onPray() {
    const int used = _data ? _data->prayersUsed() : 0;
    if (used >= allowance()) return croe::GameHandle::getInstance().addSystemNotice(USED_UP);
    if (QiYuDataManager::getTargeRoleId(_data ? _data->soulId : 0) == 0)
        return croe::GameHandle::getInstance().addSystemNotice(NO_TARGET);
    // Disabled before the request goes out, so a second tap cannot send another prayer while the
    // first is pending.
    if (auto* pray = _pray.get()) pray->setEnabled(false);
    model().requestXuyuan();
}

void XuYuanCell::onChange() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::XUYUAN_SELECT_ROLE_PAGE);
}

void XuYuanCell::openItemInfo() {
    components::KLPopUpManager::addPopUp(
        std::make_unique<bag::ItemInfoWindow>(QiYuDataManager::prayerItemId(), bag::ItemInfoWindow::TITLE, true));
}

void XuYuanCell::onPoolLoaded() {
    // The callback may run before the figures exist or after they were dropped, hence the tests.
    if (auto* body = _body.get()) body->flatten();
    if (auto* head = _head.get()) head->flatten();
}

void XuYuanCell::dispose() {
    if (disposed()) return;
    // The figures were made with the pool's id, so they are removed before the handle is given up.
    dropFigures();
    _pool.reset();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu::xuyuan
