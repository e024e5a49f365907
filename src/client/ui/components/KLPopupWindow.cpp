/*
 * Builds a modal window from a stretched frame, an inner panel, a title line and a close button,
 * and takes it down again. The size is worked out in the constructor or by the design-height
 * setters and reaches the frame when initUI() builds it. After that configUI() lets a subclass add
 * content, and a deferred updateDisplayList() lays the panel out once more. Members hold scaled
 * pixels, while the box getters divide by the layout scale to answer in design pixels.
 */
#include "client/ui/components/KLPopupWindow.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::components {

using client::common::KLUtil;
using client::utils::Constants;

namespace {
// Not scale(): inside the window that name is the display object's own scale factor.
float layoutScale() { return float(Constants::uiScale()); }
}  // namespace

KLPopupWindow::KLPopupWindow(bool showCloseBtn, bool showHuaWen)
    : UIWindow(-1), _showCloseBtn(showCloseBtn), _showHuaWen(showHuaWen) {
    // The height is the smaller of the stage and 874 design pixels. At scale 1 a 640 by 960 stage
    // gives a window of 630 by 874, and a stage 800 high gives one 800 high.
    _width = float(Constants::StageWidth) - 10 * layoutScale();
    const float tall = 874 * layoutScale();
    _height = float(Constants::StageHeight) <= tall ? float(Constants::StageHeight) : tall;
    _huaWenOffsetHeight = 80 * layoutScale();
}

KLPopupWindow::~KLPopupWindow() = default;

engine::display::TextField* KLPopupWindow::titleField() const { return _titleField.get(); }
engine::ui::Button* KLPopupWindow::closeButton() const { return _closeBtn.get(); }
engine::display::Scale9Image* KLPopupWindow::huaWen() const { return _huaWen.get(); }

void KLPopupWindow::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void KLPopupWindow::initUI() {
    // Overwrites an atlas that a subclass assigned earlier. createButton() takes its icons from
    // this member, so a different atlas has to be set after this point, for example in configUI().
    _atlas = GameUI::atlas_popupwindow();
    if (auto frame = KLUtil::getScale9Image("popup_bg", _atlas, {30, 75, 500, 640})) {
        frame->setSize(_width, _height);
        // Index 0 keeps the frame behind any child that was added before it.
        _frame = &addChildAt(std::move(frame), 0);
        setBg(_frame.get());
    }
    // The panel is added before the title and the close button, so both are drawn above it.
    if (_showHuaWen)
        if (auto panel = KLUtil::getScale9Image("contentSkin", _atlas, {110, 45, 340, 430})) {
            _huaWen = &addChild(std::move(panel));
            layoutHuaWen();
        }
    const float titleHeight = float(KLUtil::numberDPITransPC(40));
    auto title = std::make_unique<engine::display::TextField>(_width, titleHeight, "", "Verdana", float(FontSize::H2()),
                                                              0x442E13, true);
    title->setHAlign(engine::display::TextField::HAlign::CENTER);
    title->setVAlign(engine::display::TextField::VAlign::CENTER);
    // Centres the title in a band 56 high that starts 8 below the top: a field 40 high gets y = 8
    // + 16 / 2 = 16. setTitle() repeats the formula.
    title->setY(8 + (56 - titleHeight) * 0.5f);
    _titleField = &addChild(std::move(title));
    if (_showCloseBtn) {
        auto button = std::make_unique<engine::ui::Button>();
        if (auto up = KLUtil::getImage("btn_close_upskin", _atlas, true))
            button->setSkin(engine::ui::ButtonState::UP, std::move(up));
        if (auto down = KLUtil::getImage("btn_close_downskin", _atlas, true))
            button->setSkin(engine::ui::ButtonState::DOWN, std::move(down));
        auto& added = addChild(std::move(button));
        // Validated before cWidth() is read, so the right alignment below uses the size that
        // follows from the skins.
        added.validate();
        const float frameWidth = _frame.get() ? _frame.get()->width() : _width;
        added.setX(frameWidth - added.cWidth());
        added.setMy(-10);
        _windowSubscriptions +=
            added.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { closeWindow(); });
        _closeBtn = &added;
    }
    Loading::hideLoading();
    configUI();
    // Deferred so that a panel offset set in configUI() is picked up; the layout made above still
    // used the earlier offset.
    callater([this] { updateDisplayList(); });
}

// Works from the frame, or from the window's own size when there is no frame picture. At scale 1,
// a 630 by 874 frame with an offset of 80 gives a panel of 570 by 564 at x 30, y 155. A positive
// _huaWenOffsetY replaces the vertical centring, so 20 puts the panel at y 95 with its size
// unchanged.
void KLPopupWindow::layoutHuaWen() {
    engine::display::Scale9Image* panel = _huaWen.get();
    engine::display::Scale9Image* frame = _frame.get();
    if (!panel) return;
    const float frameX = frame ? frame->x() : 0;
    const float frameY = frame ? frame->y() : 0;
    const float frameW = frame ? frame->width() : _width;
    const float frameH = frame ? frame->height() : _height;
    // The size comes first because both positions below are computed from the panel's new width
    // and height.
    panel->setSize(frameW - 60 * layoutScale(), frameH - 150 - 2 * _huaWenOffsetHeight);
    panel->setX(frameX + (frameW - panel->width()) / 2);
    panel->setY(_huaWenOffsetY > 0 ? frameY + 75 + _huaWenOffsetY : frameY + (frameH - panel->height()) / 2);
}

// An override that leaves out this base call also loses the second panel layout.
void KLPopupWindow::updateDisplayList() { layoutHuaWen(); }

// Only stores the height. initUI() passes it to the frame, so call this before then; a later call
// changes cHeight() and windowBox() but not the frame.
void KLPopupWindow::setDesignHeight(float design) { _height = design * layoutScale(); }

void KLPopupWindow::setDesignHeightUnder(float design) {
    if (float(Constants::StageHeight) > design * layoutScale()) setDesignHeight(design);
}

// Only the room is really scaled: with a stage of 1920, scale 2 and room 100, the design height is
// 960 - 100 = 860, stored as 1720.
void KLPopupWindow::setDesignHeightOfStage(float room) {
    setDesignHeight(float(Constants::StageHeight) / layoutScale() - room);
}

// Takes effect at the next panel layout; until then panelBox() still gives the old box.
void KLPopupWindow::setPanelOffsetHeight(float design) { _huaWenOffsetHeight = design * layoutScale(); }

kit::Box KLPopupWindow::panelBox() const {
    const float scale = layoutScale();
    if (const engine::display::Scale9Image* panel = _huaWen.get())
        return {panel->x() / scale, panel->y() / scale, panel->width() / scale, panel->height() / scale};
    // The 135 is 75 at the top plus 60 at the bottom, so a 630 by 874 window at scale 1 gives {30,
    // 75, 570, 739}.
    return {30, 75, _width / scale - 60, _height / scale - 135};
}

kit::Box KLPopupWindow::windowBox() const {
    const float scale = layoutScale();
    return {0, 0, _width / scale, _height / scale};
}

kit::Box KLPopupWindow::contentBox() const {
    const float scale = layoutScale();
    const engine::display::Scale9Image* panel = _huaWen.get();
    const float x = panel ? panel->x() / scale : 30;
    const float width = panel ? panel->width() / scale : _width / scale - 60;
    return {x, 0, width, _height / scale};
}

// An empty text leaves the present title standing, and a call before initUI() is dropped rather
// than remembered.
void KLPopupWindow::setTitle(const std::string& text) {
    engine::display::TextField* field = _titleField.get();
    if (text.empty() || !field) return;
    field->setText(text);
    field->setY(8 + (56 - field->height()) * 0.5f);
}

void KLPopupWindow::setTitleColor(std::uint32_t color) {
    if (auto* field = _titleField.get()) field->setColor(color);
}

engine::ui::Button& KLPopupWindow::createButton(const std::string& iconName, const std::string& upSkin,
                                                const std::string& downSkin) {
    auto button = std::make_unique<engine::ui::Button>();
    if (auto up = KLUtil::getImage(upSkin, GameUI::atlas_icon(), true))
        button->setSkin(engine::ui::ButtonState::UP, std::move(up));
    if (!downSkin.empty())
        if (auto down = KLUtil::getImage(downSkin, GameUI::atlas_icon(), true))
            button->setSkin(engine::ui::ButtonState::DOWN, std::move(down));
    if (!iconName.empty()) {
        if (auto icon = KLUtil::getImage(iconName, _atlas))
            button->setIcon(engine::ui::ButtonState::UP, std::move(icon));
        // The pressed icon is looked up by suffix: "ok" also tries "ok_down". A picture that isn't
        // found leaves that state without an icon.
        if (auto icon = KLUtil::getImage(iconName + "_down", _atlas))
            button->setIcon(engine::ui::ButtonState::DOWN, std::move(icon));
    }
    return addChild(std::move(button));
}

// onClosing() runs while the window is still whole. The next waiting window is asked for only
// after this one is off the layer, and no member is touched once removePopUp() has run.
void KLPopupWindow::closeWindow() {
    onClosing();
    KLPopUpManager::removePopUp(*this, true);
    KLPopUpManager::popDelay();
    Loading::hideLoading();
}

void KLPopupWindow::dispose() {
    // Makes a second call harmless, since the children below must be torn down only once.
    if (disposed()) return;
    if (auto* button = _closeBtn.get()) button->dispose();
    if (auto* field = _titleField.get()) field->removeFromParent(true);
    UIWindow::dispose();
}

}  // namespace client::ui::components
