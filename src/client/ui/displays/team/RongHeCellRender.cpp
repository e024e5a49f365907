/*
 * Builds one fusion recipe page and answers its taps. setData stores the record and rebuilds one
 * layer from it: the ring of slots first, then the target head, then the fuse button, whose look
 * depends on what the slots found. Both build steps take their positions from ringPlace, so the
 * ring and its target move together. onTouch sorts a tap by the node it hit and hands it to
 * tapTarget or tapSlot, while the fuse button calls onFuse by its own handler. Slot entries and
 * recipe materials share one index, which tapSlot relies on.
 */
#include "client/ui/displays/team/RongHeCellRender.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FuseMaterialCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/data/crew/CrewListBuilders.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::team {

namespace {

using data::crew::FuseMaterial;
using kit::Builder;

// Where the slots stand around the target, clockwise from the upper left: the offset of each
// slot's centre from the target's, in design pixels.
constexpr kit::Point RING[data::crew::RecipePage::SLOTS] = {{-65, -175}, {65, -175}, {175, -65}, {175, 65},
                                                            {65, 175},   {-65, 175}, {-175, 65}, {-175, -65}};
// Must stay the largest coordinate in RING, since ringPlace scales and shifts the ring by it.
constexpr float RING_REACH = 175;  // the farthest a slot's centre stands from the target's
constexpr float RING_MARGIN = 6;   // between the ring and the page's edge or the fuse button
constexpr float FUSE_INSET = 20;   // the fuse button from the page's right edge
constexpr float SKILL_SCALE = 0.82f;

// How the ring stands on a page of the given size: drawn `fit` as far out (at most as designed)
// so that its slots end within the page's height, and moved `dx` left so that they end left of
// the fuse button at the page's upper right.
struct RingPlace {
    float fit = 1;
    float dx = 0;
};
// For example, a page 600 wide and 400 high with slots of 100 by 100 and a fuse button 120 wide
// has room 200 - 50 - 6 = 144, so fit is 144 / 175, about 0.82. The ring then reaches 144 + 50 =
// 194 from the target, and must end at 600 - 20 - 120 - 6 = 454, so dx is 454 - (300 + 194) = -40.
RingPlace ringPlace(const kit::Builder& page, const kit::Builder& buttons) {
    const kit::Size slot = page.regionSize("head_lock");
    const kit::Size fuse = buttons.regionSize("btn_ronghe1");
    RingPlace place;
    const float room = page.height() / 2 - slot.height / 2 - RING_MARGIN;
    // A page with no positive room keeps the designed size, as a zero or negative factor would
    // collapse or mirror the ring.
    if (room > 0 && room < RING_REACH) place.fit = room / RING_REACH;
    const float reach = RING_REACH * place.fit + slot.width / 2;
    const float end = page.width() - FUSE_INSET - fuse.width - RING_MARGIN;
    // Capped at 0: on a wide page the ring stays centred and is not pulled right towards the
    // button.
    place.dx = std::min(0.0F, end - (page.width() / 2 + reach));
    return place;
}
constexpr int ROLE_INFO_VIEW = 1;
constexpr int SKILL_INFO_CLOSE_ONLY = 101;
constexpr int EQUIP_INFO_CLOSE_ONLY = 3;

}  // namespace

RongHeCellRender::RongHeCellRender(Atlas atlas, float height, float width)
    : KLLayerPageListRender(true), _atlas(std::move(atlas)), _height(height), _width(width) {}

RongHeCellRender::~RongHeCellRender() = default;

// May be called again with another record. The page takes the record over and builds from its own
// copy, because later taps read the materials and the window data from it.
void RongHeCellRender::setData(int, data::crew::RecipePage record) {
    _record = std::move(record);
    if (auto* old = _layer.get()) old->removeFromParent(true);
    // The handlers of the former build go with its layer, and the slot list is emptied so that
    // indexes start again from 0.
    _buildSubscriptions.clear();
    _slots.clear();
    // Starts as true and is lowered by buildSlots, so it has to be reset before the slots are
    // built.
    _hasEnoughCaiLiao = true;
    auto& layer = addChild(std::make_unique<engine::display::Sprite>());
    _layer = &layer;
    buildSlots(layer);
    // The confirm window gets popData alone, so the target's id is copied into it here.
    _record.popData.targetId = _record.targetId;
    buildTarget(layer);
    const Builder page(layer, _atlas, _buildSubscriptions, kit::ownBox(*this));
    // The flag is final by now. The button takes taps in either look; onFuse decides between the
    // window and the notice.
    kit::Look look = kit::looks::skinned(_hasEnoughCaiLiao ? "btn_ronghe1" : "btn_ronghe3", "btn_ronghe2");
    look.skins = _atlas;
    _fuse = &page.button(look, kit::topRight(-20, 10), [this] { onFuse(); });
    _isCreate = true;
}

// Pushes exactly one entry to _slots for each material it visits, whichever branch it takes.
// Materials beyond the eighth are not drawn and do not count towards the fuse button's state; a
// shorter list leaves the rest of the ring empty.
void RongHeCellRender::buildSlots(engine::display::DisplayObjectContainer& layer) {
    const Builder page(layer, GameUI::atlas_icon(), _buildSubscriptions, kit::ownBox(*this));
    const RingPlace ring = ringPlace(page, page.withAtlas(_atlas));
    const int poolId = _record.poolId;
    for (int i = 0; i < data::crew::RecipePage::SLOTS && std::size_t(i) < _record.cailiaoDataArr.size(); ++i) {
        const FuseMaterial& material = _record.cailiaoDataArr[std::size_t(i)];
        const kit::Place at = kit::centre(ring.dx + RING[i].x * ring.fit, RING[i].y * ring.fit);
        // A locked slot shows the lock picture and leaves the fuse button's state as it is.
        if (material.isLock()) {
            _slots.emplace_back(page.image("head_lock", at));
            continue;
        }
        auto cell = components::fuseMaterialCell::make(material, poolId, SKILL_SCALE, false);
        if (!cell) {
            // The null entry holds the place of a material that gave no cell; without it the later
            // slots would open the wrong material's window.
            _slots.emplace_back(nullptr);
            continue;
        }
        auto& placed = page.put(std::move(cell), at);
        _slots.emplace_back(&placed);
        if (!material.has) {
            _hasEnoughCaiLiao = false;
            // Added after the cell at the same place, so the mask lies over it.
            page.image("head_mask", at);
        }
    }
}

// The mask tells that the target is not in the player's bag. It has no effect on whether the
// fusion can start.
void RongHeCellRender::buildTarget(engine::display::DisplayObjectContainer& layer) {
    const Builder page(layer, GameUI::atlas_icon(), _buildSubscriptions, kit::ownBox(*this));
    const RingPlace ring = ringPlace(page, page.withAtlas(_atlas));
    auto& head =
        page.put(std::make_unique<components::RoleHeadCell>(_record.targetId, _record.poolId), kit::centre(ring.dx));
    _target = &head;
    _targetMasked = data::RoleDataManger::getRoleInBag(_record.targetId, _record.roleBagData.get()) == nullptr;
    if (_targetMasked) page.image("head_mask", kit::centre(ring.dx));
    const auto& crew = croe::GameHandle::getInstance().data().roleData;
    std::string name;
    if (crew) name = data::crew::roleName(crew->roleDats(), _record.targetId);
    // The name's box is as wide as the page and shifted by the same dx as the head, which keeps
    // its middle under the target. Without a crew manager the name is empty.
    page.text(std::move(name), {ring.dx, page.height() / 2 + 55, page.width(), 34}, kit::styles::onDark());
}

// Null for an index outside the built slots and for an entry that holds no node.
engine::display::DisplayObject* RongHeCellRender::slot(int index) const {
    if (index < 0 || std::size_t(index) >= _slots.size()) return nullptr;
    return _slots[std::size_t(index)].get();
}

// The fuse button is tested first and left to its own handler. A touch that hits neither the
// button, the target nor a slot does nothing.
void RongHeCellRender::onTouch(engine::display::TouchEvent& event) {
    if (auto* button = _fuse.get(); button && components::fuseMaterialCell::within(*button, event.target())) return;
    if (auto* head = _target.get(); head && components::fuseMaterialCell::within(*head, event.target()))
        return tapTarget();
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (auto* cell = _slots[i].get(); cell && components::fuseMaterialCell::within(*cell, event.target()))
            return tapSlot(int(i));
}

// The window receives a copy of popData, so it does not depend on this page staying alive.
void RongHeCellRender::onFuse() {
    if (!_hasEnoughCaiLiao) return croe::GameHandle::getInstance().addSystemNotice(SHORT_NOTICE);
    components::KLPopUpManager::addPopUp(
        std::make_unique<RonghePopWindow>(_record.popData, RonghePopWindow::LAYOUT_TYPE_MEMBER));
}

void RongHeCellRender::tapTarget() {
    if (!_record.targetRoleData) return;
    components::KLPopUpManager::addPopUp(
        std::make_unique<RoleInfoPanel>(*_record.targetRoleData, nullptr, ROLE_INFO_VIEW));
}

// The index is checked against the record's materials. A material whose type matches but whose
// data is null opens nothing.
void RongHeCellRender::tapSlot(int index) {
    if (index < 0 || std::size_t(index) >= _record.cailiaoDataArr.size()) return;
    const FuseMaterial& material = _record.cailiaoDataArr[std::size_t(index)];
    // Items and engravings have no information window here.
    if (material.type == FuseMaterial::ROLE && material.role) {
        components::KLPopUpManager::addPopUp(std::make_unique<RoleInfoPanel>(*material.role, nullptr, ROLE_INFO_VIEW));
    } else if (material.type == FuseMaterial::SKILL && material.skill) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<skill::SkillInfoPanel>(*material.skill, SKILL_INFO_CLOSE_ONLY));
    } else if (material.type == FuseMaterial::EQUIP && material.equip) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<equip::EquipInfoPanel>(*material.equip, EQUIP_INFO_CLOSE_ONLY));
    }
}

// Repeated calls return at once. The build's handlers capture this page, so they are dropped
// before the base class takes it down.
void RongHeCellRender::dispose() {
    if (disposed()) return;
    _buildSubscriptions.clear();
    KLLayerPageListRender::dispose();
}

}  // namespace client::ui::displays::team
