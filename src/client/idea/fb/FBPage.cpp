/*
 * Lays out the dungeon page and keeps its buttons in step with the dungeon list. initUI places the
 * frame and the help button, then shows the list the manager already holds; later lists arrive
 * through setData, and both ways end in showList. That method makes a button once and afterwards
 * only enables or disables it. A tap gathers the table texts and the day's reset count and opens
 * the enter window with them.
 */
#include "client/idea/fb/FBPage.h"

#include "client/common/KLUtil.h"
#include "engine/display/Image.h"
#include "client/common/dat/rows/FBRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/fb/EnterFBWindow.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/displays/war/WarTitleBar.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"

namespace client::idea::fb {

namespace kit = ui::kit;

namespace {

ui::data::FBDataManager& fbData() { return *croe::GameHandle::getInstance().data().fbDataM; }

constexpr const char* HELP[] = {"1.每天可免费刷一次。", "2.每次挑战都有超高机率掉落材料。", "3.每天最高可重置10次。",
                                "4.只有挑战成功才可开启下一关。", "5.挑战成功将不会获得船经验和船员经验。"};

}  // namespace

FBPage::FBPage() { addAtlas(ATLAS); }

FBPage::~FBPage() = default;

void FBPage::initialize() {
    VJBaseControl::initialize();
    loadAtlas();
}

void FBPage::initUI() {
    VJBaseControl::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const float top = 100 + ui::kit::units::heightRatio(50);
    const kit::Size frame = page.regionSize("main_frame");
    // The frame fills the space from top to 15 below the list's bottom, and its width follows the
    // same scale. A picture 600 by 800 in a height of 600 is scaled by 0.75 to a width of 450.
    const float height = ui::displays::war::WarTitleBar::listBottom() + 15 - top;
    const float scale = frame.height > 0 ? height / frame.height : 1;
    const kit::Box box{(page.width() - frame.width * scale) / 2, top, frame.width * scale, height};
    page.skin(kit::picture("main_frame"), box);
    // The right edge is that of the frame or the page, whichever comes first, so the help button
    // stays on the page when the scaled frame is wider than it.
    const kit::Builder within = page.within({0, top, std::min(box.x + box.width, page.width()), height});
    kit::Look help;
    help.up = "btn_help";
    help.down = "btn_help_down";
    help.skins = ui::GameUI::atlas_icon();
    _help = &within.button(help, kit::bottomRight(-20, -20), [] {
        std::string text;
        for (const char* line : HELP) text += std::string(text.empty() ? "" : "\n") + line;
        ui::components::KLPopUpManager::addPopUp(
            std::make_unique<ui::components::KLHelpWindow>(ui::components::KLHelpWindow::Data{"帮助", text}, true));
    });
    if (fbData().fbData) showList(*fbData().fbData);
}

void FBPage::setData(ui::kit::From<game::dataCenter::ClientDataType::FB_DATA>,
                     const std::shared_ptr<protocol::FBData>& data) {
    showList(*data);
}

void FBPage::showList(const protocol::FBData& data) {
    // A list that comes before the atlas is loaded draws nothing; initUI reads the manager's list
    // again when it builds the page.
    if (!atlasLoadComplete()) return;
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    for (int i = 0; i < SHOWN; ++i) {
        const auto* info = data.fbs.at(i);
        if (!_buttons[std::size_t(i)].get()) {
            // The id is fixed when the button is made, and 0 stands for a place the list does not
            // fill. Later lists must keep the same order, since the enabling below goes by
            // position and the tap by this id.
            _ids[std::size_t(i)] = info ? info->id : 0;
            kit::Look look;
            look.up = "fb" + std::to_string(i + 1);
            look.down = look.up + "_down";
            look.skins = getAtlas(ATLAS);
            // Two columns, 260 apart, with rows 200 apart: index 0 lies at (100, 300), index 1 at
            // (360, 300) and index 5 at (360, 700).
            auto& button = page.button(look, kit::at(100 + float(i % 2) * 260, 300 + float(i / 2) * 200),
                                       [this, i] { openDungeon(i); });
            button.setName(std::to_string(_ids[std::size_t(i)]));
            if (auto disabled = common::KLUtil::getImage(look.up + "_dis", getAtlas(ATLAS)))
                button.setDisabledSkin(std::move(disabled));
            _buttons[std::size_t(i)] = &button;
        }
        const auto* before = i > 0 ? data.fbs.at(i - 1) : nullptr;
        // The first button is enabled whatever the list holds. Each other one depends on the
        // record before it, so a missing record leaves it disabled.
        _buttons[std::size_t(i)].get()->setEnabled(i == 0 || (before && before->a));
    }
}

void FBPage::openDungeon(int index) {
    const auto& list = fbData().fbData;
    if (!list) return;
    const int id = _ids[std::size_t(index)];
    const auto* row = common::dat::row(common::dat::FB_SHEET, id);
    EnterFBWindow::Data data;
    data.fbId = id;
    data.title = common::dat::text(row, &common::dat::FBRow::name);
    data.gainDesc = common::dat::text(row, &common::dat::FBRow::gainDesc);
    // The reset count is looked up at the tap, so it comes from the manager's current list; an id
    // not found there leaves it at 0.
    for (const auto& info : list->fbs)
        if (info.id == id) data.reTimes = info.reTimes;
    ui::components::KLPopUpManager::addPopUp(std::make_unique<EnterFBWindow>(data, true));
}

}  // namespace client::idea::fb
