#include "client/ui/displays/pop/NoticePopWindow.h"

#include "client/FontSize.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::pop {

namespace {

using components::KLPopUpManager;
using engine::display::TextField;

float layoutScale() { return static_cast<float>(utils::Constants::uiScale()); }

engine::core::NodeRef<NoticePopWindow>& lastAlert() {
    static engine::core::NodeRef<NoticePopWindow> alert;
    return alert;
}

}  // namespace

NoticePopWindow::NoticePopWindow(std::string title, std::string desc, std::function<void()> okFunc, int type)
    : KLPopupWindow(type == 1),
      _titleStr(std::move(title)),
      _descStr(std::move(desc)),
      _onOkFun(std::move(okFunc)),
      _type(type) {
    _height = HEIGHT * layoutScale();
}

NoticePopWindow::~NoticePopWindow() = default;

NoticePopWindow* NoticePopWindow::show(const std::string& desc, std::function<void()> okFunc) {
    if (NoticePopWindow* open = alert()) open->closeWindow();
    lastAlert().reset();
    auto window = std::make_unique<NoticePopWindow>("", desc, std::move(okFunc), OK_CLOSES);
    auto* shown = dynamic_cast<NoticePopWindow*>(KLPopUpManager::addPopUp(std::move(window)));
    lastAlert() = shown;
    return shown;
}

NoticePopWindow* NoticePopWindow::alert() {
    NoticePopWindow* window = lastAlert().get();
    return window && !window->disposed() ? window : nullptr;
}

void NoticePopWindow::initialize() {
    KLPopupWindow::initialize();
    // The frame comes from the shared pop-up atlas: nothing of its own to wait for.
    loadAtlasComplete();
}

void NoticePopWindow::configUI() {
    setTitle(_titleStr);
    const float scale = layoutScale();
    if (_type == 0) {
        engine::ui::Button& exit = createButton("text_close", "btn_yellow_big", "btn_yellow_big_down");
        _subscriptions +=
            exit.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { closeWindow(); });
        _btnExit = &exit;
    }
    if (_type != 2) {
        engine::ui::Button& ok = createButton("text_ok");
        _subscriptions +=
            ok.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onOk(); });
        _btnOk = &ok;
    }
    if (_type == 0) {
        placeOnPanelBottom(*_btnExit, _width * 0.3f);
        placeOnPanelBottom(*_btnOk, _width * 0.7f);
    } else if (_btnOk) {
        placeOnPanelBottom(*_btnOk, _width / 2);
    }
    const engine::display::Scale9Image* panel = huaWen();
    const float margin = 30 * scale;
    const float panelX = panel ? panel->x() : 0;
    const float panelY = panel ? panel->y() : 0;
    const float panelW = panel ? panel->width() : _width;
    const float panelH = panel ? panel->height() : _height;
    auto desc =
        std::make_unique<TextField>(panelW - 2 * margin, panelH - 2 * margin, _descStr, welcome::UIConfig::COMMON_FONT,
                                    static_cast<float>(FontSize::NORMAL()), welcome::UIConfig::COLOR_BLACK, true);
    desc->setHAlign(TextField::HAlign::LEFT);
    desc->setVAlign(TextField::VAlign::CENTER);
    desc->setTouchable(false);
    desc->setPosition(panelX + margin, panelY + margin);
    _desc = &addChild(std::move(desc));
    if (_type == -1) {
        if (auto* ok = _btnOk.get()) ok->removeFromParent(true);
        _btnOk.reset();
    }
    components::Loading::hideLoading();
}

void NoticePopWindow::placeOnPanelBottom(engine::ui::Button& button, float centreX) {
    button.validate();
    const engine::display::Scale9Image* panel = huaWen();
    const float bottom = panel ? panel->y() + panel->height() : _height - 80 * layoutScale();
    button.setPosition(centreX - button.width() / 2, bottom - button.height() / 2);
}

void NoticePopWindow::onOk() {
    // The action may close or replace this window: keep what is needed first.
    const engine::core::NodeRef<NoticePopWindow> self(*this);
    const bool closes = _type == 0 || _type == OK_CLOSES;
    const bool isAlert = _type == OK_CLOSES;
    if (_onOkFun) {
        std::function<void()> action = _onOkFun;
        action();
    }
    if (!self || !closes) return;
    if (isAlert && lastAlert().get() == this) lastAlert().reset();
    closeWindow();
}

bool NoticePopWindow::isDisposed() const { return disposed() || !_btnExit.get(); }

void NoticePopWindow::closeWindow() {
    if (!KLPopUpManager::removePopUp(*this, true) && !disposed()) {
        if (parent())
            removeFromParent(true);
        else
            dispose();
    }
    if (_descStr != QUIT_TEXT) KLPopUpManager::popDelay();
}

void NoticePopWindow::dispose() {
    if (disposed()) return;
    _onOkFun = nullptr;
    if (auto* button = _btnOk.get()) button->dispose();
    if (auto* button = _btnExit.get()) button->dispose();
    if (auto* field = _desc.get()) field->removeFromParent(true);
    _btnOk.reset();
    _btnExit.reset();
    _desc.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
