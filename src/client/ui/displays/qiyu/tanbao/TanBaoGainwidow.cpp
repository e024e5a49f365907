/*
 * Opens a titled window with one list, whose rows are drawn by TanBaoGainRender::fill from the
 * tally in the TanBaoManager model.
 */
#include "client/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"

#include "client/ui/displays/qiyu/tanbao/TanBaoGainRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Units.h"

namespace client::ui::displays::qiyu::tanbao {

TanBaoGainwidow::TanBaoGainwidow() : KLPopupWindow(true) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

TanBaoGainwidow::~TanBaoGainwidow() = default;

void TanBaoGainwidow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, windowBox());
    // The width less 50 leaves 25 free on each side. From top 110 the list reaches down to 760.
    _list = &window.list<data::TanBaoGainRow>(kit::area(window.width() - 50, LIST_HEIGHT).centreX().top(LIST_TOP),
                                              {.rowHeight = TanBaoGainRender::HEIGHT, .gap = kit::units::points(2)},
                                              &TanBaoGainRender::fill);
    // The rows are read once, while the window is built; later changes to the tally do not reach
    // an open window.
    _list->setRows(data::tanbaoData().getGainsData(ATLAS, 0));
}

}  // namespace client::ui::displays::qiyu::tanbao
