/*
 * Carries a page's background type to the one board that the pages share. The constructor
 * registers the type's atlas, initUI fetches it and draws, and a return from the page cache draws
 * again, since another page may have changed the board meanwhile. The fetched atlas is held until
 * dispose.
 */
#include "client/ui/displays/UIWindow.h"

#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/BgPage.h"
#include "engine/display/Image.h"

namespace client::ui::displays {

namespace {
const char* atlasOfType(int bgType) {
    switch (bgType) {
        case BgPage::BING_SHAN:
            return "ui_bg_1";
        case BgPage::BLUE_SEA:
            return "ui_bg_2";
        default:
            return nullptr;
    }
}
}  // namespace

UIWindow::UIWindow(int bgType) : _bgType(bgType) {
    // Registered before the page reaches the stage, so its atlases always include its background.
    if (_bgType != BgPage::NO_BG) init();
}

UIWindow::~UIWindow() = default;

void UIWindow::init() {
    if (const char* name = atlasOfType(_bgType)) addAtlas(name);
}

engine::display::Image* UIWindow::addStaticImageXY(const Atlas& atlas, const std::string& textureName, float x, float y,
                                                   float scaleX, float scaleY) {
    return addStaticImageMXY(atlas, textureName, x, y, scaleX, scaleY);
}

void UIWindow::initUI() {
    VJBaseControl::initUI();
    // Has to come before drawGameBackground(), which draws nothing for types 1 and 2 while
    // _bgAtlas is null.
    if (const char* name = atlasOfType(_bgType)) _bgAtlas = getAtlas(name);
    if (GameUI* ui = GameUI::current(); ui && ui->bg) ui->bg->bgType = _bgType;
    drawGameBackground();
}

void UIWindow::createFromCache() {
    VJBaseControl::createFromCache();
    // A page without a background leaves both the board's picture and its bgType as the previous
    // page set them; initUI, in contrast, writes -1 to bgType.
    if (_bgType == BgPage::NO_BG) return;
    if (GameUI* ui = GameUI::current(); ui && ui->bg) ui->bg->bgType = _bgType;
    drawGameBackground();
}

void UIWindow::drawGameBackground() {
    GameUI* ui = GameUI::current();
    BgPage* board = ui ? ui->bg.get() : nullptr;
    if (!board) return;
    if (_bgType == BgPage::DEFAULT_BG) {
        board->setDefaultBackgroundImage();
    } else if ((_bgType == BgPage::BING_SHAN || _bgType == BgPage::BLUE_SEA) && _bgAtlas) {
        board->backgroundImage(client::common::KLUtil::getImage("bg", _bgAtlas));
    }
}

void UIWindow::setWidth(float w) {
    if (auto* bg = _bg.get()) bg->setWidth(w);
}

float UIWindow::cHeight() const {
    auto* bg = _bg.get();
    return bg ? bg->height() : 0;
}

void UIWindow::dispose() {
    if (disposed()) return;
    // Only the page's own background object goes here; the picture on the shared board stays until
    // another one replaces it.
    if (auto* bg = _bg.get()) bg->removeFromParent(true);
    _bg.reset();
    _bgAtlas.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays
