/*
 * Shows a message with the buttons its type calls for, and runs one action when OK is tapped. The
 * constructor only stores the texts, action and type; configUI reads them to lay out the buttons
 * and the message. Alerts go through replacingAlert, which keeps a single shared reference to the
 * current one so that a new alert can close the one before. OK taps pass through onOk, which runs
 * the action first and then, by type, calls closeWindow.
 */
#include "client/ui/displays/pop/NoticePopWindow.h"

#include "client/FontSize.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

namespace {

using components::KLPopUpManager;

// The text stands this far inside the window's panel.
constexpr float MARGIN = 30;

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
    setDesignHeight(HEIGHT);
}

NoticePopWindow::~NoticePopWindow() = default;

NoticePopWindow* NoticePopWindow::show(const std::string& desc, std::function<void()> okFunc) {
    return dynamic_cast<NoticePopWindow*>(KLPopUpManager::addPopUp(replacingAlert(desc, std::move(okFunc))));
}

std::unique_ptr<NoticePopWindow> NoticePopWindow::replacingAlert(const std::string& desc,
                                                                 std::function<void()> okFunc) {
    // Must come before the new window is recorded: afterwards alert() would find the new window
    // and this would close it.
    if (NoticePopWindow* open = alert()) open->closeWindow();
    auto window = std::make_unique<NoticePopWindow>("", desc, std::move(okFunc), OK_CLOSES);
    // Held by reference: a window that never reaches the layer is gone, and so is the alert.
    lastAlert() = window.get();
    return window;
}

NoticePopWindow* NoticePopWindow::alert() {
    // A window can be disposed while something still holds it, so a live reference alone does not
    // count as open.
    NoticePopWindow* window = lastAlert().get();
    return window && !window->disposed() ? window : nullptr;
}

void NoticePopWindow::configUI() {
    setTitle(_titleStr);
    // The buttons sit centred on the panel's bottom edge: close and OK at three and seven
    // tenths across, or OK alone in the middle.
    const kit::Builder window(*this, _atlas, _subscriptions, windowBox());
    const kit::Box panel = panelBox();
    // The box has no size, so centring a button in it puts the button's middle on that point. In a
    // window 600 wide, 0.3 gives x = 180.
    const auto onPanelFoot = [&](float across) {
        return window.within({window.width() * across, panel.y + panel.height, 0, 0});
    };
    // A type outside the listed ones also gets a lone OK in the middle, and onOk leaves such a
    // window open.
    const bool withOk = _type != 2 && _type != -1;
    if (_type == 0)
        _btnExit =
            &onPanelFoot(0.3f).button(kit::looks::yellowBig("text_close"), kit::centre(), [this] { closeWindow(); });
    if (withOk)
        _btnOk = &onPanelFoot(_type == 0 ? 0.7f : 0.5f).button(kit::looks::redBig("text_ok"), kit::centre(), [this] {
            onOk();
        });
    const kit::Builder text =
        window.within(kit::inset(panel, {.top = MARGIN, .right = MARGIN, .bottom = MARGIN, .left = MARGIN}));
    kit::TextStyle style{.size = float(FontSize::NORMAL()), .bold = true};
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    engine::display::TextField& desc = text.text(_descStr, text.fill(), style);
    desc.setTouchable(false);
    _desc = &desc;
    components::Loading::hideLoading();
}

void NoticePopWindow::onOk() {
    // The action may close or replace this window: keep what is needed first.
    const engine::core::NodeRef<NoticePopWindow> self(*this);
    const bool closes = _type == 0 || _type == OK_CLOSES;
    const bool isAlert = _type == OK_CLOSES;
    if (_onOkFun) {
        // Run from a copy: dispose clears _onOkFun, and an action that closes this window would
        // otherwise destroy itself while running.
        std::function<void()> action = _onOkFun;
        action();
    }
    if (!self || !closes) return;
    // The action may have recorded another alert by now; only this window's own record is cleared.
    if (isAlert && lastAlert().get() == this) lastAlert().reset();
    closeWindow();
}

bool NoticePopWindow::isDisposed() const { return disposed() || !_btnExit.get(); }

void NoticePopWindow::closeWindow() {
    // A window the manager does not remove takes itself down. One from replacingAlert that was not
    // yet shown has no parent, so it is disposed directly.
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
    // Drops whatever the action captured, even if the window object lives on for a while.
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
