/*
 * Compares a member's attributes now with those a training roll proposes, and lets the player keep
 * or drop the roll. The result has two ways in: setData delivers it, or initUI reads the one
 * stored in the data centre if none came first. Either way apply() alone writes it into the
 * widgets, so it must cope with a missing result and with widgets that are not built yet. Both
 * buttons end in backToTraining(), and only accepting sends a request on the way.
 */
#include "client/ui/displays/team/FosterResultView.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/AttrIconLabelList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/MemberBlock.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

void backToTraining() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_FOSTER_PAGE);
}

}  // namespace

FosterResultView::FosterResultView() : UIWindow(1) {
    // The head cell is null until initUI has run, so a picture that loads earlier finds nothing to
    // flatten.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* head = _head.get()) head->flatten();
    });
}

FosterResultView::~FosterResultView() = default;

void FosterResultView::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FosterResultView::initUI() {
    UIWindow::initUI();
    _itemName = itemName(data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    // Copied by value, so a default record is drawn when nobody is selected. The id kept from it
    // is the one onAccept() sends, even if the selection changes while the window is open.
    net::data::role::RoleData role;
    if (const auto* selected = dataCentre().roleData->selectedRole()) role = *selected;
    _roleId = role.role_id;

    const Builder stage(*this, GameUI::atlas_popupwindow(), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_disciplefoster", 600).content;
    _head = &memberBlock(page.within({40, 10, page.width() - 80, 110}), role, _pool.id());

    page.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, {20, 140, page.width() - 40, 64});
    // The potential before the proposal is accepted.
    _potential = &page.text("潜力:" + std::to_string(role.potential), {40, 155, 260, 34}, kit::styles::windowBold());
    _items = &page.text("拥有" + _itemName + ":", {320, 155, 280, 34}, kit::styles::windowBold());
    _before = &page.put(std::make_unique<components::AttrIconLabelList>(role.total_attr), kit::at(60, 220));
    page.withAtlas(GameUI::atlas_icon()).image("arrow", kit::at(280, 280));
    // Starts with the same totals as the left column; apply() then hands it the result's
    // train_delta.
    _after = &page.put(std::make_unique<components::AttrIconLabelList>(role.total_attr), kit::at(360, 220));

    auto buttons = page.row(kit::bottomCentre(), 40);
    _close = &buttons.button(kit::looks::yellowBig("text_close"), [this] { onClose(); });
    // Keeping the roll has a face of its own: the training button's "训练" read as "train again".
    _accept = &buttons.button(kit::looks::redBig(ACCEPT_FACE), [this] { onAccept(); });

    // A result that setData stored before the interface existed takes precedence over the data
    // centre's.
    if (!_res) _res = dataCentre().get(ClientDataType::ROLE_TRAN_RESULT_DATA);
    apply();
}

void FosterResultView::setData(kit::From<ClientDataType::ROLE_TRAN_RESULT_DATA>,
                               const std::shared_ptr<net::data::role::RoleTrainRes>& res) {
    _res = res;
    // Too early to draw, the result just stays in _res, and initUI applies it at its end.
    if (atlasLoadComplete() && inStage()) apply();
}

void FosterResultView::apply() {
    if (!_res || !_after) return;
    // The label built without a number gains the count, so "拥有X:" becomes "拥有X:12" for an
    // item_count of 12.
    if (auto* text = _items.get()) text->setText("拥有" + _itemName + ":" + std::to_string(_res->item_count));
    if (auto* column = _after.get()) column->setData(_res->train_delta);
}

void FosterResultView::onAccept() {
    if (_res && _roleId > 0) {
        // The new potential goes into the role data before the confirm request, which is given
        // only the member's id. Without a result or a positive id both steps are skipped, yet the
        // page is still left.
        dataCentre().roleData->setPotential(_roleId, _res->potential);
        dataCentre().roleData->requestRoleTrainConfirm(_roleId);
    }
    backToTraining();
}

void FosterResultView::onClose() {
    // The roll was paid for: closing drops it, so the player is asked first.
    if (!_res) return backToTraining();
    // The notice can outlast this window, so its callback holds a node reference instead of a bare
    // this. Confirming after the view is gone then does not swap away whatever page is showing.
    engine::core::NodeRef<FosterResultView> self(this);
    croe::GameHandle::getInstance().addPopNoticeWindow(DROP_TITLE, DROP_TEXT, [self] {
        if (self.get()) backToTraining();
    });
}

std::string FosterResultView::potentialText() const { return _potential ? _potential->text() : std::string(); }
std::string FosterResultView::itemText() const { return _items ? _items->text() : std::string(); }

void FosterResultView::dispose() {
    if (disposed()) return;
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
