/*
 * Takes a hub cell through building, drawing, stripping and drawing again. initUI() draws only
 * when the cell is built and its atlas has loaded, whichever comes first, and _drawn keeps it to
 * one drawing until strip() clears it. page(), backdrop() and countBar() give drawUI() its common
 * layout.
 */
#include "client/ui/kit/HubCell.h"

#include <cmath>

#include "client/ui/GameUI.h"
#include "client/ui/data/QiYuDataManager.h"
#include "engine/display/Image.h"

namespace client::ui::kit {

HubCell::HubCell(Kind kind, std::string atlas) : _kind(kind), _atlas(std::move(atlas)) {}

HubCell::~HubCell() = default;

void HubCell::initialize() {
    KLLayerPageListRender::initialize();
    if (!_atlas.empty()) addAtlas(_atlas);
    loadAtlas();
}

void HubCell::initUI() {
    if (!isCreate() || !atlasLoadComplete() || _drawn) return;
    // Set before drawing, so an initUI() call made during drawUI() does not draw a second time.
    _drawn = true;
    drawUI();
}

void HubCell::createUIWidthData() {
    if (isCreate()) return;
    KLLayerPageListRender::createUIWidthData();
}

void HubCell::redraw() {
    if (!_drawn) return;
    strip();
    initUI();
}

void HubCell::strip() {
    // Runs while the children still exist, so a cell can stop its countdowns through them.
    onStrip();
    _drawn = false;
    // Subscriptions first: a handler of the drawing can never run on what goes next.
    _subscriptions.clear();
    removeAllChildren();
}

void HubCell::removeDisExceptData() {
    if (!isCreate()) return;
    strip();
    KLLayerPageListRender::removeDisExceptData();
}

void HubCell::dispose() {
    if (disposed()) return;
    // A built cell is stripped first, so onStrip() also runs when the cell is disposed while
    // drawn.
    if (isCreate()) removeDisExceptData();
    KLLayerPageListRender::dispose();
}

Builder HubCell::page() {
    // The builder works with the cell's own subscriptions, which strip() clears with the drawing.
    const Builder stage(*this, atlas(), _subscriptions);
    return stage.within(Box{0, 0, stage.width(), data::QiYuDataManager::pageHeight});
}

HubCell::Backdrop HubCell::backdrop(const Builder& page, std::string_view region) {
    const Size natural = page.regionSize(region);
    // A region with no height would divide by zero below; the cell then gets the whole page at
    // scale 1 and no picture.
    if (natural.height <= 0) return {page.fill(), 1};
    const float scale = page.height() / natural.height;
    const float width = natural.width * scale;
    // On a page 640 x 800, a picture of 960 x 1000 scales by 0.8 to 768 wide and starts at -64,
    // hanging over both sides alike.
    const Box box{std::floor((page.width() - width) / 2), std::floor((page.height() - natural.height * scale) / 2),
                  width, page.height()};
    page.imageOfHeight(region, page.height(), at(box.x, box.y));
    return {box, scale};
}

Box HubCell::countBar(const Builder& page, const Backdrop& bg) {
    constexpr float BAR_HEIGHT = 36;
    constexpr float BAR_TOP = 120;
    // A page 640 wide gives a bar of 280 starting at 180. Only its top follows the picture's
    // scale; its height stays fixed.
    const float width = (page.width() - 80) / 2;
    const Box bar{(page.width() - width) / 2, bg.box.y + bg.px(BAR_TOP), width, BAR_HEIGHT};
    page.skin(picture("countBg", GameUI::atlas_icon2()), bar);
    return bar;
}

HubCell::Atlas HubCell::atlas() const { return _atlas.empty() ? nullptr : getAtlas(_atlas); }

}  // namespace client::ui::kit
