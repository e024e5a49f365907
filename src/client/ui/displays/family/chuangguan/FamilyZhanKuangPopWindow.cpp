/*
 * Shows the guild war standings of one day: the guild's own result on top, a list below and a
 * button that closes the window. rowsOf turns the received record into list rows, and the own flag
 * of a row decides which cell class measures and draws it. The window keeps the record in _ranks,
 * because the list's callbacks read the guild's own block from there whenever they run.
 */
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"

#include <utility>

#include "client/Lang.h"
#include "client/common/dat/rows/BanghuiWarRows.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell2.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family::chuangguan {

FamilyZhanKuangPopWindow::FamilyZhanKuangPopWindow(int type, net::data::banghui::BangWarRankList ranks)
    : components::KLPopupWindow(true),
      _type(type),
      _ranks(std::move(ranks)),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilyZhanKuangPopWindow::~FamilyZhanKuangPopWindow() = default;

// Defined here because the header only forward-declares kit::List, while this file includes the
// full type.
kit::List<FamilyZhanKuangPopWindow::Row>* FamilyZhanKuangPopWindow::rows() const { return _rows.get(); }

std::string FamilyZhanKuangPopWindow::titleOf(int type) { return type == YESTERDAY ? TITLE_YESTERDAY : TITLE_TODAY; }

// Round 5 gives "联盟昨日闯过：5关" for type YESTERDAY and "本联盟今日闯过5关" for any other type.
std::string FamilyZhanKuangPopWindow::passedOf(int type, int round) {
    return Lang::substitute(type == YESTERDAY ? PASSED_YESTERDAY : PASSED_TODAY, {round});
}

// The own row comes last and leaves its guild field empty, as its data is read from _ranks.mybang.
// The list therefore has at least one row, even when no leading guild is shown.
std::vector<FamilyZhanKuangPopWindow::Row> FamilyZhanKuangPopWindow::rowsOf(
    const net::data::banghui::BangWarRankList& ranks) {
    std::vector<Row> rows;
    for (const auto& guild : ranks.shownTop()) rows.push_back({guild, false});
    rows.push_back({{}, true});
    return rows;
}

void FamilyZhanKuangPopWindow::configUI() {
    setTitle(titleOf(_type));
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    kit::TextStyle head = kit::styles::windowBold();
    _passed = &window.text(passedOf(_type, _ranks.myround), kit::area(340, 40).left(40).top(80), head);
    // The style is changed only after the left text has been made from it, so right alignment
    // applies to the rank alone.
    head.hAlign = engine::display::TextField::HAlign::RIGHT;
    _rank = &window.text(RANK + std::to_string(_ranks.myrank), kit::area(200, 40).right(40).top(80), head);
    _rows = &window.list<Row>(
        kit::area().across(34).top(130).bottom(120), {.gap = 2},
        [this](kit::Cell& cell, const Row& row) {
            if (row.own) {
                FamilyZhanKuangCell2::fill(cell, _ranks.mybang, _ranks.myround, _type);
            } else {
                FamilyZhanKuangCell::fill(cell, row.guild, common::dat::BANGHUI_WAR_CHEST_ITEM);
            }
        },
        [this](const Row& row) {
            return row.own ? FamilyZhanKuangCell2::heightOf(_ranks.mybang) : FamilyZhanKuangCell::HEIGHT;
        });
    _rows->setRows(rowsOf(_ranks));
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &window.button(ok, kit::bottomCentre(0, -40), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::family::chuangguan
