/*
 * Turns incoming retreat records into the pane or window that an activity page shows. The three
 * setData overloads differ just in the origin they pass to take, which stores the record, works
 * out the state and redraws if the page is already drawn. A record that comes earlier is kept, and
 * drawUI shows it by calling showState at the end of its layout. The panes live in a layer of
 * their own, and the references to them tell the other methods what is on screen.
 */
#include "client/ui/displays/qiyu/xiulian/XiuLianCell.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianStartPane.h"
#include "client/ui/kit/Look.h"
#include "engine/display/Sprite.h"

namespace client::ui::displays::qiyu::xiulian {

namespace {

using game::dataCenter::ClientDataType;

constexpr float HELP_ABOVE_BOTTOM = 20;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

// The tests run in order, and a result wins whatever the other values are. Member 7 with a delay
// of 30 gives XIULIAN_ZHONG, and with a delay of 0 XIULIAN_COMPLETE. Member 0 with a delay of 30
// fits no case, so the previous state stays.
int XiuLianCell::stateOf(bool result, int roleId, int delay, int previous) {
    if (result) return XIULIAN_RESULT;
    if (roleId == 0 && delay == 0) return XIULIAN_START;
    if (roleId > 0 && delay > 0) return XIULIAN_ZHONG;
    if (roleId > 0 && delay == 0) return XIULIAN_COMPLETE;
    return previous;
}

std::string XiuLianCell::helpText() {
    // The levels are indented by two ideographic spaces: the game's font has no tab.
    return "1、闭关消耗闭关令，提升高级属性。\n\n"
           "2、闭关一次后开启第四个技能栏。\n\n"
           "3、第四技能栏的技能加成随闭关等级：\n"
           "\u3000\u3000闭关1级：30%\n\u3000\u3000闭关2级：55%\n\u3000\u3000闭关3级：75%\n"
           "\u3000\u3000闭关4级：90%\n\u3000\u3000闭关5级：100%\n\n"
           "4、技能刻印不受闭关影响，按100%。\n\n"
           "5、羁绊加成不受闭关影响，按100%。";
}

XiuLianCell::XiuLianCell() : HubCell(Kind::XIU_LIAN, ATLAS) {}

XiuLianCell::~XiuLianCell() = default;

XiuLianPane* XiuLianCell::progressPane() const { return _progress.get(); }

XiuLianStartPane* XiuLianCell::startPane() const { return _start.get(); }

void XiuLianCell::initialize() {
    HubCell::initialize();
    // The panes read the members' cultivation from the stored crew bag.
    if (!centre().get(ClientDataType::ROLE_BAG_DATA))
        if (auto& crew = centre().roleData) crew->requestOpenBag();
}

void XiuLianCell::setData(kit::From<ClientDataType::XIULIAN_OPEN>,
                          const std::shared_ptr<net::data::player::RoleBiguanRes>& state) {
    take(From::STATE, state);
}

void XiuLianCell::setData(kit::From<ClientDataType::XIULIAN_RESULT>,
                          const std::shared_ptr<net::data::player::RoleBiguanRes>& result) {
    take(From::RESULT, result);
}

void XiuLianCell::setData(kit::From<ClientDataType::XIULIAN_SELECT_ROLE>,
                          const std::shared_ptr<net::data::player::RoleBiguanRes>& pick) {
    take(From::PICK, pick);
}

// The record must not be null, since its fields are read at once. It is stored before showState
// runs because the progress pane is built or updated from _record.
void XiuLianCell::take(From from, const std::shared_ptr<net::data::player::RoleBiguanRes>& record) {
    _record = record;
    _state = stateOf(from == From::RESULT, record->roleId, record->delay, _state);
    if (_state == XIULIAN_RESULT) {
        components::Loading::showLoading();
        components::KLPopUpManager::addPopUp(std::make_unique<XiuLianResultPopWindow>(record));
        // The result is a passing state: its window is open by now, so the page falls back to the
        // start. The next call therefore never hands XIULIAN_RESULT to stateOf as the previous
        // state.
        _state = XIULIAN_START;
    }
    // A picked member starts its retreat when it gets a pane of its own; one shown already
    // only takes the new record.
    const bool inProgress = _state == XIULIAN_ZHONG || _state == XIULIAN_COMPLETE;
    // This test has to come before showState, which creates the progress pane and would make the
    // condition false.
    if (from == From::PICK && inProgress && !_progress.get()) data::qiyuData().requestRoleBiguan(record->roleId);
    if (drawn()) showState();
}

void XiuLianCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "xiulianbg");
    _bg = bg.box;
    const kit::Builder area = cell.within(bg.box);
    // Panes swapped later go inside this layer, so they cannot end up above the help button, which
    // is added after it.
    _panes = &cell.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    showState();
    // Over the background and the panes.
    area.button(kit::looks::skinned("btn_help", "btn_help_down"), kit::bottomRight(0, -HELP_ABOVE_BOTTOM),
                [this] { openHelp(); });
}

// The references are cleared along with the panes, so the tests in take and showState find none.
// With no pane shown, nothing happens.
void XiuLianCell::dropPanes() {
    if (auto* pane = _progress.get()) pane->removeFromParent(true);
    if (auto* pane = _start.get()) pane->removeFromParent(true);
    _progress = nullptr;
    _start = nullptr;
}

void XiuLianCell::showState() {
    auto* layer = _panes.get();
    if (!layer) return;
    const kit::Builder cell(*layer, atlas(), subscriptions(), page().box());
    if (_state == XIULIAN_ZHONG || _state == XIULIAN_COMPLETE) {
        // A progress pane already shown is updated in place, so going from running to complete
        // keeps its member and skill pictures.
        if (auto* pane = _progress.get()) return pane->updateView(_state, _record);
        dropPanes();
        auto& pane = cell.put(std::make_unique<XiuLianPane>(atlas(), _bg.width, _bg.height, _state, _record),
                              kit::at(_bg.x, _bg.y));
        _progress = &pane;
    } else {
        // The start pane takes no record, so there is nothing to update in it and it is built
        // anew.
        dropPanes();
        _start = &cell.put(std::make_unique<XiuLianStartPane>(atlas(), _bg.width, _bg.height), kit::at(_bg.x, _bg.y));
    }
}

void XiuLianCell::onPageShown() { data::qiyuData().requestXiuLianQuery(); }

void XiuLianCell::openHelp() {
    components::KLPopUpManager::addPopUp(
        std::make_unique<components::KLHelpWindow>(components::KLHelpWindow::Data{HELP_TITLE, helpText()}, true));
}

void XiuLianCell::dispose() {
    if (disposed()) return;
    // The panes are removed while the page and its layer still stand, before the base class
    // disposes of them.
    dropPanes();
    HubCell::dispose();
}

}  // namespace client::ui::displays::qiyu::xiulian
