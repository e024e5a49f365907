/*
 * Gives the blood-battle views their common frame: it loads the atlases, fits the background to
 * the page height and then calls the subclass's build() with the page and the resulting backdrop.
 * The plate, the info boxes and the buffs line are helpers for build() to call. They take their
 * places from the backdrop's box and scale, so they follow the background when its size changes.
 * The subscriptions collected by the builders last until dispose().
 */
#include "client/ui/displays/qiyu/XueZhanView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu {

XueZhanView::XueZhanView(Atlas cellAtlas, std::string ownAtlas)
    : _cellAtlas(std::move(cellAtlas)), _ownAtlas(std::move(ownAtlas)) {}

XueZhanView::~XueZhanView() = default;

void XueZhanView::initialize() {
    // A view with an empty atlas name adds no atlas of its own, but loading is still started.
    if (!_ownAtlas.empty()) addAtlas(_ownAtlas);
    loadAtlas();
}

void XueZhanView::initUI() {
    const kit::Builder stage(*this, ownAtlas(), _subscriptions);
    const kit::Builder page = stage.within(kit::Box{0, 0, stage.width(), data::QiYuDataManager::pageHeight});
    const kit::Builder back = page.withAtlas(_cellAtlas);
    // The fallback when the atlas has no usable "bg": the whole page at scale 1, which lets
    // build() place its parts and avoids a division by zero.
    Backdrop bg{page.fill(), 1};
    const kit::Size natural = back.regionSize("bg");
    if (natural.height > 0) {
        bg.scale = page.height() / natural.height;
        const float width = natural.width * bg.scale;
        // The left edge is rounded down to a whole pixel. It may be negative: a background 701
        // wide on a page of 640 starts at floor(-30.5) = -31 and overhangs both sides.
        bg.box = {std::floor((page.width() - width) / 2), 0, width, page.height()};
        back.imageOfHeight("bg", page.height(), kit::at(bg.box.x, bg.box.y));
    }
    build(page, bg);
}

// Subscriptions made through the builders are dropped before the base class disposes the view. A
// subclass with its own dispose() must end by calling this one.
void XueZhanView::dispose() {
    if (disposed()) return;
    _subscriptions.clear();
    VJBaseControl::dispose();
}

kit::Box XueZhanView::topPlate(const kit::Builder& page, const Backdrop& bg, const char* region, float height) {
    const kit::Builder shared = page.withAtlas(GameUI::atlas_icon2());
    const kit::Size size = shared.regionSize(region);
    // PLATE_TOP is in background pixels and is scaled: at scale 0.8 the plate starts 130 * 0.8 =
    // 104 below the background's top. The plate's own size is not scaled.
    const kit::Box box =
        page.box(kit::area(size.width, height > 0 ? height : size.height).centreX().top(bg.box.y + bg.px(PLATE_TOP)));
    shared.skin(kit::picture(region, GameUI::atlas_icon2()), box);
    return box;
}

kit::Box XueZhanView::infoBox(const kit::Builder& page, const Backdrop& bg) {
    // The smaller width is taken because the background can be wider than the page; the 50 leaves
    // 25 free on each side.
    const float width = std::min(bg.box.width, page.width()) - 50;
    // Measured upwards from the background's foot in stage pixels: the box ends 25 above it and
    // starts 125 above it, at any scale.
    const kit::Box box =
        page.box(kit::area(width, INFO_HEIGHT).centreX().top(bg.box.y + bg.box.height - BOX_BOTTOM - INFO_HEIGHT));
    page.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, box);
    page.within(box).button(parts::cellButton(_cellAtlas, "btn_rank_upskin", "btn_rank_downskin"),
                            kit::centreRight(-20), [] { data::xueZhanData().showRankWindow(); });
    return box;
}

kit::Box XueZhanView::wideInfoBox(const kit::Builder& page, const Backdrop& bg) {
    const float width = std::min(bg.box.width, page.width()) - 50;
    const kit::Box box = page.box(
        kit::area(width, WIDE_INFO_HEIGHT).centreX().top(bg.box.y + bg.box.height - BOX_BOTTOM - WIDE_INFO_HEIGHT));
    page.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, box);
    return box;
}

void XueZhanView::buffsLine(const kit::Builder& at, float x, float y, int hp, int atk, int def, int mp) {
    auto line = at.row(kit::at(x, y), 5);
    line.text(BUFFS_LABEL, {BUFFS_LABEL_WIDTH, 32}, boxText(false));
    // The first of each pair is the icon's name, which differs from the request words: "attack"
    // and "define" here, "atk" and "def" there.
    const std::pair<const char*, int> buffs[] = {{"hp", hp}, {"attack", atk}, {"define", def}, {"mp", mp}};
    for (const auto& [icon, value] : buffs)
        line.add(kit::iconLabel({.width = 80,
                                 .icon = icon,
                                 .text = std::to_string(value) + "%",
                                 .colour = welcome::UIConfig::COLOR_NEW_ZHONG}));
}

// Markup must be on here, since the callers mark figures with RED and END; without it the tags
// would show as text.
kit::TextStyle XueZhanView::plateText(bool centred) {
    kit::TextStyle style = parts::plainLine(welcome::UIConfig::COLOR_NEW_WHITE, centred);
    style.markup = true;
    return style;
}

// Starts from plateText(), so markup stays on, and replaces only colour and size.
kit::TextStyle XueZhanView::boxText(bool centred) {
    kit::TextStyle style = plateText(centred);
    style.color = welcome::UIConfig::COLOR_NEW_ZHONG;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    return style;
}

}  // namespace client::ui::displays::qiyu
