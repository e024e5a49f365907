/*
 * Announces a level change by drawing two cells from one record, the previous level on the left
 * and the new one on the right, with an arrow between them. The window holds its own copy of the
 * record, and configUI completes that copy with the morale text before the buttons exist. A tap on
 * view hands a further copy to the information window and closes this one.
 */
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "engine/display/Image.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/chenghao/ChengHaoCell.h"
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::chenghao {

namespace {

// A cell's record: the title at one level, held and in effect, without its condition type so
// that it takes the level's frame.
data::crew::ChengHaoInfo atLevel(const data::crew::ChengHaoInfo& info, int level) {
    // With no type set, ChengHaoCell::frameOf goes by level even for a ranking title: id 1001 at
    // level 2 gets frame 4, not the 6 that its id would give. Since available and owen are set,
    // the cell draws the full picture without the mask.
    data::crew::ChengHaoInfo shown;
    shown.id = info.id;
    shown.chenghaoName = info.chenghaoName;
    shown.iconName = info.iconName;
    shown.level = level;
    shown.available = true;
    shown.owen = true;
    return shown;
}

// An id without a cached row has rate 0, so the notice can still be shown.
double rateOf(int id) {
    const auto* row = croe::GameHandle::getInstance().data().teamData->getOneChengHaoInfoByID(id);
    return row ? row->addRate : 0;
}

}  // namespace

ChengHaoUpGrade::ChengHaoUpGrade(data::crew::ChengHaoInfo info) : KLPopupWindow(true), _info(std::move(info)) {}

ChengHaoUpGrade::~ChengHaoUpGrade() = default;

void ChengHaoUpGrade::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

void ChengHaoUpGrade::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    window.withAtlas(GameUI::atlas_icon()).image("arrow_big", kit::topCentre(0, 40));
    window.put(std::make_unique<ChengHaoCell>(atLevel(_info, _info.lastLevel), getAtlas(ATLAS)),
               kit::topCentre(-140, 20));
    window.put(std::make_unique<ChengHaoCell>(atLevel(_info, _info.level), getAtlas(ATLAS)), kit::topCentre(140, 20));

    kit::TextStyle name = kit::styles::windowBold();
    name.size = static_cast<float>(FontSize::H2());
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    name.markup = false;
    window.text(_info.chenghaoName + " " + std::to_string(_info.level) + "级", {window.width(), 44},
                kit::topCentre(0, 140), name);
    // The text is stored in the record and not just drawn, because view copies the record and the
    // information window shows its addRate.
    _info.addRate = data::crew::ChengHaoInfo::bonusText(rateOf(_info.id), _info.level);
    auto morale =
        std::make_unique<components::KLIconLabel>(200, FontSize::NORMAL(), welcome::UIConfig::COLOR_SHEN_ZHONG);
    morale->setIcon("qishi");
    morale->setText("+" + _info.addRate);
    window.add(std::move(morale), kit::topCentre(40, 195));

    auto buttons = window.row(kit::bottomCentre(0, -10), 60);
    _view = &buttons.button(kit::looks::yellowBig("text_view"), [this] { view(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { closeWindow(); });
}

void ChengHaoUpGrade::view() {
    // The copy is made before closeWindow, and after that call the code uses just this local, so
    // it does not depend on the window still existing. The countdown there writes into the copy,
    // leaving _info as it was.
    auto info = std::make_shared<data::crew::ChengHaoInfo>(_info);
    closeWindow();
    components::KLPopUpManager::addPopUp(std::make_unique<ChengHaoInfoWindow>(std::move(info)), true);
}

}  // namespace client::ui::displays::chenghao
