/*
 * Shows a popup with one list of ranking rows, filled once as the window is configured. The mode
 * given at construction chooses both the title and the manager call that builds the rows. That
 * call is handed this window's atlas and the shared number atlas, because PaiHangListRender later
 * draws from the atlases a row carries.
 */
#include "client/ui/displays/qiyu/drusk/DruskPaiHangWindow.h"

#include "client/Lang.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/qiyu/drusk/PaiHangListRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::qiyu::drusk {

namespace {

constexpr float ROW_GAP = 2;

}  // namespace

DruskPaiHangWindow::DruskPaiHangWindow(Mode mode) : KLPopupWindow(true), _type(mode) {
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

DruskPaiHangWindow::~DruskPaiHangWindow() = default;

kit::List<data::drusk::PaiHangData>* DruskPaiHangWindow::list() const { return _list.get(); }

void DruskPaiHangWindow::configUI() {
    const bool summary = _type == Mode::SUMMARY;
    setTitle(std::string(summary ? Lang::DRUSKPAIHANGWINDOW_TITLE_2 : Lang::DRUSKPAIHANGWINDOW_TITLE_1));
    const kit::Builder::Atlas atlas = getAtlas(ATLAS);
    const kit::Builder panel(*this, atlas, _subscriptions, panelBox());
    // Height is asked for row by row, since a head row (130) and a fleet row (110) differ.
    auto& rows = panel.list<data::drusk::PaiHangData>(kit::area().inset(6), {.gap = ROW_GAP}, &PaiHangListRender::fill,
                                                      &PaiHangListRender::height);
    _list = &rows;
    auto& drusk = data::druskData();
    rows.setRows(summary ? drusk.getWorldBossSummary(atlas, GameUI::atlas_number())
                         : drusk.getPaiHangListData(atlas, GameUI::atlas_number()));
}

}  // namespace client::ui::displays::qiyu::drusk
