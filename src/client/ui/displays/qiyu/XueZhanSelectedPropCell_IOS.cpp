/*
 * Draws a text plate, a title picture and a row of four buttons over the backdrop, and sends the
 * chosen attribute to the run's data manager. build() words the plate from the buff reply, and
 * each button hands its index to choose(), which turns it into a word for the request. The view
 * keeps only that reply and does not record a choice.
 */
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"

#include <utility>

#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/kit/Stack.h"

namespace client::ui::displays::qiyu {

namespace {

constexpr float TIP_HEIGHT = 70;
constexpr float GAP = 10;

}  // namespace

XueZhanSelectedPropCell_IOS::XueZhanSelectedPropCell_IOS(Atlas cellAtlas,
                                                         std::shared_ptr<net::data::battle::BattleYestodayBuff> buff)
    : XueZhanView(std::move(cellAtlas), ATLAS), _buff(std::move(buff)) {}

XueZhanSelectedPropCell_IOS::~XueZhanSelectedPropCell_IOS() = default;

std::string XueZhanSelectedPropCell_IOS::tipText(int yesterdayStars, int buffValue) {
    return std::string("您昨天单场作战最高得星 ") + RED + std::to_string(yesterdayStars) + END +
           "，\n可提前为一项属性加成 " + RED + std::to_string(buffValue) + "%" + END;
}

void XueZhanSelectedPropCell_IOS::choose(int button) {
    // WORDS has four entries, so any other index would read past the array; it is dropped before
    // the loading screen goes up.
    if (button < 0 || button > 3) return;
    components::Loading::showLoading();
    data::xueZhanData().requestSelectYestodayBuff(WORDS[button]);
}

void XueZhanSelectedPropCell_IOS::build(const kit::Builder& page, const Backdrop& bg) {
    const kit::Box tip = topPlate(page, bg, "tipSkin", TIP_HEIGHT);
    kit::TextStyle centred = plateText(true);
    centred.vAlign = engine::display::TextField::VAlign::CENTER;
    page.text(tipText(_buff->yestodayStars, _buff->buffValue), tip, centred);

    const kit::Size title = page.regionSize("tipTitle");
    const kit::Size skin = page.withAtlas(GameUI::atlas_icon()).regionSize("chengBian");
    const float below = tip.y + tip.height;
    // The height left between the plate and the background's foot once title, buttons and gap are
    // taken out. A fifth of it goes above the title: with 200 left, the title starts 40 below the
    // plate.
    const float room = bg.box.y + bg.box.height - below - title.height - skin.height - GAP;
    const float titleTop = below + room * 0.2F;
    page.image("tipTitle", kit::at((page.width() - title.width) / 2, titleTop));
    auto buttons = page.row(kit::topCentre(0, titleTop + title.height + GAP), GAP);
    for (int i = 0; i < 4; ++i) {
        // Picture names count from 1 and buttons from 0: button 0 shows "prop1_skin" and requests
        // "hp".
        const std::string icon = "prop" + std::to_string(i + 1);
        buttons.button({.up = "chengBian", .down = "chengBian", .icon = icon + "_skin", .downIcon = icon + "_downSkin"},
                       [i] { choose(i); });
    }
}

}  // namespace client::ui::displays::qiyu
