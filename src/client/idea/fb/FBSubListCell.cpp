/*
 * Draws one row of a dungeon's mission list, which is a return button, a description or a mission
 * with its fight button and stars. setData clears the cell and rebuilds it from the row's state,
 * and it keeps a copy of the row. onFight later reads that copy to choose between sending the
 * fight, showing a notice and doing nothing.
 */
#include "client/idea/fb/FBSubListCell.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/MobHeadCell.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/ui/ScrollContainer.h"

namespace client::idea::fb {

namespace kit = ui::kit;

namespace {
ui::data::FBDataManager& fbData() { return *croe::GameHandle::getInstance().data().fbDataM; }
}  // namespace

FBSubListCell::FBSubListCell(Atlas atlas) : _atlas(std::move(atlas)) {}

FBSubListCell::~FBSubListCell() = default;

void FBSubListCell::setOwner(engine::ui::ScrollContainer* owner) { _owner = owner; }

void FBSubListCell::setData(const ui::data::WarChapterRow& row) {
    // An equal row is not rebuilt, which spares the work when the same data is set again. A row in
    // state 0 is ignored, so the cell keeps what it showed before.
    if (row == _row || row.state == 0) return;
    _row = row;
    // The old buttons' subscriptions and the children go before anything new is added; otherwise a
    // cell given another row would pile the new content on the old.
    _subscriptions.clear();
    removeAllChildren();
    _stars = 0;
    const kit::Builder full(*this, _atlas, _subscriptions);
    // The scroller stands 10 in from the stage's sides: the row is its width, from its left.
    const kit::Builder cell = full.within({0, 0, full.width() - 20, HEIGHT});
    const int state = row.state;
    const std::string& bg = row.bg;
    if (state == ui::data::FBDataManager::ROW_RETURN) {
        kit::Look look;
        look.up = bg;
        look.down = bg + "_down";
        look.skins = ui::GameUI::atlas_icon();
        look.icon = "text_return";
        look.icons = ui::GameUI::atlas_popupwindow();
        _return = &cell.button(look, kit::topCentre(0, 10), [] { fbData().requestOpenFB(); });
        // The return row ends here with its own flatten(), as it has no background panel and skips
        // the code below.
        flatten();
        return;
    }
    // The description's background lies in a shared icon atlas, that of the other rows in the
    // atlas given to the cell.
    const auto atlas = state == ui::data::FBDataManager::ROW_DESC ? ui::GameUI::atlas_icon2() : _atlas;
    cell.skin(kit::nine(atlas, bg, {34, 34, 1, 1}), cell.fill());
    if (state == ui::data::FBDataManager::ROW_DESC) {
        kit::TextStyle style = kit::styles::windowBody();
        style.vAlign = engine::display::TextField::VAlign::CENTER;
        cell.text(row.title, cell.fill({20, 20, 10, 30}), style);
    } else if (state == ui::data::FBDataManager::ROW_MISSION) {
        auto& head = cell.add(std::make_unique<ui::components::MobHeadCell>(static_cast<unsigned long long>(row.mobid),
                                                                            row.poolid, row.bossLevel),
                              kit::centreLeft(20));
        head.setTouchable(false);
        kit::TextStyle title = kit::styles::windowBold();
        title.size = float(FontSize::H2());
        title.vAlign = engine::display::TextField::VAlign::CENTER;
        // The head starts at 20 and the title 15 past its right edge: a head 80 wide puts the
        // title at 115.
        const float x = 35 + kit::Builder::sizeOf(head).width;
        cell.text(row.title, {x, 0, 300, HEIGHT}, title).setTouchable(false);
        // The first test keeps a row with 0 of 0 challenges from looking used up. This chooses
        // only the pictures; the button still takes taps, and onFight() decides what they do.
        const bool usedUp = row.challengeTimes > 0 && row.challengeTimes >= row.challenge;
        kit::Look look;
        look.up = "btn_red_big";
        look.down = "btn_red_big_down";
        look.icon = usedUp ? "txt_war_disable" : "txt_war";
        look.downIcon = usedUp ? look.icon : "txt_war_down";
        look.icons = ui::GameUI::atlas_icon();
        _fight = &cell.button(look, kit::centreRight(-20), [this] { onFight(); });
        _stars = row.star;
        if (_stars > 0) {
            // The stars centred over the button, 30 above its top.
            const kit::Box button = cell.boxOf(*_fight.get());
            const kit::Size star = cell.regionSize("star");
            // Stars start 50 apart, so three stars 40 wide make a strip of 40 + 2 x 50 = 140. The
            // row below takes the gap between them, 50 - 40 = 10, which fills the same 140.
            const float strip = star.width + 50 * float(_stars - 1);
            const float left = button.x + (button.width - strip) / 2;
            auto stars = cell.within({left, button.y - 30, strip, star.height}).row(kit::at(0, 0), 50 - star.width);
            for (int i = 0; i < _stars; ++i) stars.image("star");
        }
    }
    flatten();
}

void FBSubListCell::onFight() {
    if (_row.challengeTimes < _row.challenge) {
        // The loading display goes up before the request is sent.
        ui::components::Loading::showLoading();
        fbData().requestFight(_row.chapter, _row.id, _row.star, _row.tili);
    } else if (_row.star > 0) {
        // With no challenges left, the notice is shown only for a mission that already has stars;
        // without stars the tap ends silently.
        croe::GameHandle::getInstance().addSystemNotice(USED_UP_NOTICE);
        return;
    } else {
        return;
    }
    // Reached only after a fight was requested, since the other branches return. The list may be
    // gone by then, so its reference is tested first.
    if (auto* owner = _owner.get()) owner->stopScrolling();
}

}  // namespace client::idea::fb
