/*
 * Builds the page of one fusion recipe and answers the taps on it. setData drops the old layer,
 * lays out the materials and then the product on a fresh one, and adds the fuse button last, since
 * its picture depends on what the material pass found. The handles kept from that build let
 * onTouch tell which picture was hit and pass it to tapProduct or tapMaterial, while the button
 * runs onFuse by itself. The material handles run parallel to the record's material list, so one
 * index serves both.
 */
#include "client/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/FuseMaterialCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/crew/FuseRecipes.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::skill::xiulian {

namespace {

using data::crew::FuseMaterial;
using kit::Builder;
namespace dat = common::dat;
namespace cells = components::fuseMaterialCell;

// The three material places around the product: above, below left, below right (offsets of
// their centres from the product's, in design pixels).
constexpr kit::Point AROUND[SkillXiuLianCellRender::SHOWN] = {{0, -190}, {-150, 150}, {150, 150}};
constexpr float SKILL_SCALE = 0.82f;
constexpr int ROLE_INFO_VIEW = 1;
constexpr int SKILL_INFO_CLOSE_ONLY = 101;
constexpr int EQUIP_INFO_CLOSE_ONLY = 3;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Counts zero both when there is no bag data and when the bag has no entry for the item.
int heldItems(int itemId) {
    auto& bag = dataCentre().bagData;
    const auto* item = bag ? bag->getItemInBag(itemId) : nullptr;
    return item ? item->quantity : 0;
}

}  // namespace

// Height comes before width, and both are floats, so swapped arguments would compile and only show
// as a wrong page size.
SkillXiuLianCellRender::SkillXiuLianCellRender(Atlas atlas, float height, float width)
    : KLLayerPageListRender(true), _atlas(std::move(atlas)), _height(height), _width(width) {}

SkillXiuLianCellRender::~SkillXiuLianCellRender() = default;

// Drops the marker and everything after it: "X群伤刻印S2" gives "X". A name without the marker comes
// back whole, and one that starts with it comes back empty.
std::string SkillXiuLianCellRender::tabenName(const std::string& name) {
    const std::size_t cut = name.find(NAME_CUT);
    return cut == std::string::npos ? name : name.substr(0, cut);
}

// May be called again on a live cell, so everything the last record left behind is reset before
// the new one is built.
void SkillXiuLianCellRender::setData(int, data::crew::RecipePage record) {
    _record = std::move(record);
    // Every picture is built under this one layer, so removing it clears the whole previous
    // recipe.
    if (auto* old = _layer.get()) old->removeFromParent(true);
    _buildSubscriptions.clear();
    _materials.clear();
    // buildMaterials only ever turns these two flags the other way, so without the reset a
    // shortage or an engraving from the last record would stick.
    _hasEnoughCaiLiao = true;
    _isTaben = false;
    auto& layer = addChild(std::make_unique<engine::display::Sprite>());
    _layer = &layer;
    const Builder page(layer, _atlas, _buildSubscriptions, kit::ownBox(*this));
    page.image("centerSkin", kit::centre());
    buildMaterials(layer);
    // The confirm window is made from popData alone, so the target has to be copied into it before
    // the button can be tapped.
    _record.popData.targetId = _record.targetId;
    buildProduct(layer);
    // The fusion pictures are whole buttons: lit, dim and pressed.
    kit::Look look = kit::looks::skinned(_hasEnoughCaiLiao ? "btn_ronghe1" : "btn_ronghe3", "btn_ronghe2");
    look.skins = _atlas;
    _fuse = &page.button(look, kit::topRight(-20, 10), [this] { onFuse(); });
    _isCreate = true;
}

void SkillXiuLianCellRender::buildMaterials(engine::display::DisplayObjectContainer& layer) {
    const Builder page(layer, GameUI::atlas_icon(), _buildSubscriptions, kit::ownBox(*this));
    // Stops at the shorter of the two counts: a recipe of two leaves the third place empty, and a
    // fourth material is neither drawn nor checked here.
    for (int i = 0; i < SHOWN && std::size_t(i) < _record.cailiaoDataArr.size(); ++i) {
        const FuseMaterial& material = _record.cailiaoDataArr[std::size_t(i)];
        const kit::Place at = kit::centre(AROUND[i].x, AROUND[i].y);
        // A locked place shows only the lock and skips the check below, so it does not dim the
        // fuse button.
        if (material.isLock()) {
            _materials.emplace_back(page.image("head_lock", at));
            continue;
        }
        if (material.type == FuseMaterial::TUOBEN) _isTaben = true;
        auto cell = cells::make(material, _record.poolId, SKILL_SCALE, true);
        if (!cell) {
            // The empty handle holds the place, so that _materials[i] still belongs to
            // cailiaoDataArr[i]; without it a tap on a later picture would open the wrong
            // material.
            _materials.emplace_back(nullptr);
            continue;
        }
        _materials.emplace_back(&page.put(std::move(cell), at));
        // Items must also be held in full number: with a count of 5 and 3 in the bag the item is
        // missing even if `has` is set. Other types go by `has` alone.
        const bool missing =
            !material.has || (material.type == FuseMaterial::ITEM && heldItems(material.id) < material.count);
        if (missing) {
            _hasEnoughCaiLiao = false;
            page.image("head_mask", at);
        }
    }
}

void SkillXiuLianCellRender::buildProduct(engine::display::DisplayObjectContainer& layer) {
    const Builder page(layer, GameUI::atlas_icon(), _buildSubscriptions, kit::ownBox(*this));
    const auto kind = common::enum_::ItemType::getItemTypeByItemid(_record.targetId);
    // The kind is empty for an id of no known type, so it is tested before it is read; such a
    // target is treated as an engraving.
    _productIsSkill = kind && *kind == common::enum_::ItemType::Skill();
    const auto& skills = dataCentre().skillData;
    if (_productIsSkill) {
        _product = &page.put(std::make_unique<components::SkillIcon>(_record.targetId, _record.poolId), kit::centre());
        // While there is no skill data the product counts as not owned and gets the mask. The
        // engraving branch follows the same rule.
        _productMasked = !(skills && skills->isSkillGot(_record.targetId));
        _productName = dat::text(dat::row(dat::SKILL_SHEET, _record.targetId), &dat::ItemRow::name);
    } else {
        // The row can be missing; the icon is then still made, with skill id 0.
        const dat::TuoBenRow* row = dat::row(dat::TUOBEN_SHEET, _record.targetId);
        _product = &page.put(std::make_unique<components::TaBenIcon>(row ? row->skillId : 0, _record.poolId,
                                                                     dat::text(row, &dat::TuoBenRow::aptitude),
                                                                     dat::text(row, &dat::TuoBenRow::type)),
                             kit::centre());
        _productMasked = !(skills && skills->isTaBenGot(_record.targetId));
        _productName = tabenName(dat::text(row, &dat::TuoBenRow::name));
    }
    if (_productMasked) page.image("head_mask", kit::centre());
    // The name strip spans the page and starts 80 below its middle, so on a page 600 high it
    // begins at 380.
    page.text(_productName, {0, page.height() / 2 + 80, page.width(), 34}, kit::styles::onDark());
}

// Null stands both for an index outside the places built and for a place whose cell could not be
// made.
engine::display::DisplayObject* SkillXiuLianCellRender::material(int index) const {
    if (index < 0 || std::size_t(index) >= _materials.size()) return nullptr;
    return _materials[std::size_t(index)].get();
}

void SkillXiuLianCellRender::onTouch(engine::display::TouchEvent& event) {
    // The button has its own handler, so a touch on it ends here; going on could act on the same
    // tap twice.
    if (auto* button = _fuse.get(); button && cells::within(*button, event.target())) return;
    if (auto* product = _product.get(); product && cells::within(*product, event.target())) return tapProduct();
    for (std::size_t i = 0; i < _materials.size(); ++i)
        if (auto* cell = _materials[i].get(); cell && cells::within(*cell, event.target())) return tapMaterial(int(i));
}

void SkillXiuLianCellRender::onFuse() {
    // The dim button can still be tapped, and this is where a shortage is turned into a notice
    // instead of a window.
    if (!_hasEnoughCaiLiao) return croe::GameHandle::getInstance().addSystemNotice(SHORT_NOTICE);
    auto window = std::make_unique<team::RonghePopWindow>(_record.popData, team::RonghePopWindow::LAYOUT_TYPE_SKILL);
    // An engraving recipe asks only for the last confirmation; the window is never shown.
    if (_isTaben) return window->showWarning();
    components::KLPopUpManager::addPopUp(std::move(window));
}

// An engraving answers with its description as a notice. A skill opens its info panel, or does
// nothing when the record carries no skill data for it.
void SkillXiuLianCellRender::tapProduct() {
    if (!_productIsSkill) {
        return croe::GameHandle::getInstance().addSystemNotice(
            dat::text(dat::row(dat::TUOBEN_SHEET, _record.targetId), &dat::TuoBenRow::desc));
    }
    if (_record.targetSkillData)
        components::KLPopUpManager::addPopUp(
            std::make_unique<SkillInfoPanel>(*_record.targetSkillData, SKILL_INFO_CLOSE_ONLY));
}

// The index is checked against the record's list, not the places shown. Each branch that opens a
// panel asks for the type and its data together, since the data is dereferenced next; a material
// lacking it ignores the tap.
void SkillXiuLianCellRender::tapMaterial(int index) {
    if (index < 0 || std::size_t(index) >= _record.cailiaoDataArr.size()) return;
    const FuseMaterial& material = _record.cailiaoDataArr[std::size_t(index)];
    if (material.type == FuseMaterial::ROLE && material.role) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<team::RoleInfoPanel>(*material.role, nullptr, ROLE_INFO_VIEW));
    } else if (material.type == FuseMaterial::SKILL && material.skill) {
        components::KLPopUpManager::addPopUp(std::make_unique<SkillInfoPanel>(*material.skill, SKILL_INFO_CLOSE_ONLY));
    } else if (material.type == FuseMaterial::EQUIP && material.equip) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<equip::EquipInfoPanel>(*material.equip, EQUIP_INFO_CLOSE_ONLY));
    } else if (material.type == FuseMaterial::ITEM && material.item) {
        components::KLPopUpManager::addPopUp(
            std::make_unique<bag::ItemInfoWindow>(material.item->itemid, bag::ItemInfoWindow::TITLE, true));
    } else if (material.type == FuseMaterial::TUOBEN) {
        // `&*` turns the held row into a plain pointer, with null passed when there is none.
        croe::GameHandle::getInstance().addSystemNotice(
            dat::text(material.taben ? &*material.taben : nullptr, &dat::TuoBenRow::name));
    }
}

void SkillXiuLianCellRender::dispose() {
    if (disposed()) return;
    // The button's handler captures this cell, so the build's subscriptions go before the base
    // class takes the node down.
    _buildSubscriptions.clear();
    KLLayerPageListRender::dispose();
}

}  // namespace client::ui::displays::skill::xiulian
