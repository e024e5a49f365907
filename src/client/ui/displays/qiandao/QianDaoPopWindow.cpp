/*
 * Shows the sign-in days as a list and sends a claim when a claimable day is tapped. Rows come
 * from the manager, both at first in configUI and again in updateListData, so the window keeps no
 * copy of the statuses. The constructor registers the window with the manager and dispose takes it
 * off again. What the window does remember is which days it has claimed, so that repeated taps
 * send one request.
 */
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/displays/qiandao/QianDaoListRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::qiandao {

namespace {

constexpr float BANNER_TOP = 75;
constexpr float LIST_BOTTOM = 85;

data::QianDaoManager& manager() { return croe::GameHandle::getInstance().data().manager<data::QianDaoManager>(); }

kit::TextStyle bannerStyle() {
    kit::TextStyle style;
    style.font = "Verdana";
    style.size = static_cast<float>(FontSize::getFontSizeFromPC(6));
    // Light on the banner, which is dark in the placeholder art.
    style.color = welcome::UIConfig::COLOR_BEIGE;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.markup = false;
    return style;
}

}  // namespace

QianDaoPopWindow::QianDaoPopWindow()
    : KLPopupWindow(true, false), _pool(::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
          // Flattens the rows again when the pool calls back; before configUI there is no list and
          // nothing happens.
          if (auto* rows = _list.get()) rows->flatten();
      })) {
    manager().adopt(this);
}

QianDaoPopWindow::~QianDaoPopWindow() = default;

void QianDaoPopWindow::initialize() {
    // Has to be there before configUI, which looks the atlas up by name.
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

void QianDaoPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const kit::Builder icon2 = window.withAtlas(GameUI::atlas_icon2());
    const kit::Size banner = icon2.regionSize("tipSkin");
    icon2.image("tipSkin", kit::topCentre(0, BANNER_TOP));
    window.text(BANNER, {window.width(), banner.height > 0 ? banner.height : 40}, kit::topCentre(0, BANNER_TOP),
                bannerStyle());
    // If the banner picture has no height, 40 stands in for it here and in the text above. A
    // banner 60 high starts the list at 75 + 60 + 5 = 140, a missing one at 120.
    const float top = BANNER_TOP + (banner.height > 0 ? banner.height : 40) + 5;
    auto& list = window.list<data::QianDayData>(window.fill({.top = top, .bottom = LIST_BOTTOM}),
                                                {.rowHeight = QianDaoListRender::HEIGHT, .gap = 5},
                                                [this](kit::Cell& cell, const data::QianDayData& day) {
                                                    // The day is captured by value, so the handler does
                                                    // not depend on a row record that setRows may since
                                                    // have replaced.
                                                    QianDaoListRender::fill(cell, day, [this, day] { claim(day); });
                                                });
    _list = &list;
    list.setRows(manager().getQianDaoData(getAtlas(ATLAS), _pool.id()));
}

void QianDaoPopWindow::updateListData() {
    auto* list = _list.get();
    if (!list) return;
    // Read before the rows are replaced and put back afterwards, so the player stays at the day he
    // was looking at.
    const float scrolled = list->verticalScrollPosition();
    list->setRows(manager().getQianDaoData(getAtlas(ATLAS), _pool.id()));
    list->setVerticalScrollPosition(scrolled);
    list->flatten();
}

void QianDaoPopWindow::claim(const data::QianDayData& day) {
    // The status is tested first, so a day that is not claimable never gets into _sent and can
    // still be claimed later. For a claimable day, insert reports false from the second tap on.
    if (day.isQianDao != 1 || !_sent.insert(day.day).second) return;
    // The request counts days from 1: the first row, day 0, asks for 1.
    manager().requestQianDao(day.day + 1);
}

void QianDaoPopWindow::dispose() {
    if (disposed()) return;
    // Cleared only while the manager still points at this window, so that another window adopted
    // since then keeps its place. The cast gives the interface pointer that the manager holds.
    if (manager().pop.get() == static_cast<data::IQianDaoPop*>(this)) manager().pop = nullptr;
    KLPopupWindow::dispose();
}

kit::List<data::QianDayData>* QianDaoPopWindow::list() const { return _list.get(); }

}  // namespace client::ui::displays::qiandao
