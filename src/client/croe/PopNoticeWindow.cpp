/*
 * Builds a centred notice over a dimmed stage and wires its buttons according to the window's
 * type. All the work happens once, in build(), which the constructor calls after the fields are
 * set; the type decides there which buttons exist and whether OK closes. Both button handlers end
 * in close(), or in the confirm action, and are held in _subscriptions because they capture this.
 */
#include "client/croe/PopNoticeWindow.h"

#include "client/FontSize.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/core/Event.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::croe {

using engine::display::TextField;
using welcome::UIConfig;

namespace {

std::unique_ptr<engine::ui::Button> flatButton(float w, float h, std::uint32_t colour, const std::string& label) {
    auto button = std::make_unique<engine::ui::Button>();
    button->setDefaultSkin(std::make_unique<engine::display::Quad>(w, h, colour));
    auto text = std::make_unique<TextField>(w, h, label, UIConfig::COMMON_FONT, h * 0.5f, UIConfig::COLOR_LIGHT, true);
    text->setHAlign(TextField::HAlign::CENTER);
    // The label covers the whole button, so it must not take the touches meant for it.
    text->setTouchable(false);
    button->setDefaultIcon(std::move(text));
    return button;
}

}  // namespace

PopNoticeWindow::PopNoticeWindow(std::string title, std::string text, std::function<void()> confirm, int type)
    : _title(std::move(title)), _text(std::move(text)), _confirm(std::move(confirm)), _type(type) {
    build();
}

// Defined here, where Button is a complete type; the header only forward-declares it.
PopNoticeWindow::~PopNoticeWindow() = default;

engine::ui::Button* PopNoticeWindow::okButton() const { return _ok.get(); }
engine::ui::Button* PopNoticeWindow::closeButton() const { return _close.get(); }

void PopNoticeWindow::build() {
    using utils::Constants;
    const float ui = static_cast<float>(Constants::uiScale());
    const float stageW = static_cast<float>(Constants::StageWidth);
    const float stageH = static_cast<float>(Constants::StageHeight);
    const float w = 460 * ui, h = 280 * ui;
    // Centred on the stage: at ui 1 on a stage of 1000 by 600 the panel's corner is at (270, 160).
    const float x = (stageW - w) / 2, y = (stageH - h) / 2;
    // A dim layer over the game: touches do not reach what lies beneath.
    addChild(std::make_unique<engine::display::Quad>(stageW, stageH, 0x000000)).setAlpha(0.5f);
    auto& panel = addChild(std::make_unique<engine::display::Quad>(w, h, 0xf4e6c8));
    panel.setPosition(x, y);
    const float size = static_cast<float>(FontSize::H2());
    auto& title = addChild(std::make_unique<TextField>(w, 2 * size, _title, UIConfig::COMMON_FONT, size,
                                                       UIConfig::COLOR_SHEN_ZHONG, true));
    title.setHAlign(TextField::HAlign::CENTER);
    title.setPosition(x, y + size / 2);
    auto& text = addChild(std::make_unique<TextField>(w - 2 * size, h / 2, _text, UIConfig::COMMON_FONT, size,
                                                      UIConfig::COLOR_SHEN_ZHONG));
    text.setHAlign(TextField::HAlign::CENTER);
    text.setVAlign(TextField::VAlign::CENTER);
    text.setWordWrap(true);
    text.setPosition(x + size, y + h / 4);

    // These types stop before any button is made, so both button accessors have nothing to return
    // and nothing inside the window closes it.
    if (_type == NO_BUTTONS || _type == NO_BUTTONS_TOO) return;
    // Type 0 closes on OK and has a close button; 999 closes on OK alone; type 1 and every
    // other type keep the window open after OK, type 1 with a close button.
    const bool okCloses = _type == 0 || _type == OK_CLOSES;
    // Type 5, for example, gets neither flag: it has an OK button that runs the action and leaves
    // the window up, and no close button.
    const bool hasClose = _type == 0 || _type == 1;
    auto ok = flatButton(160 * ui, 56 * ui, 0x3c8c3c, OK_LABEL);
    // The button is 56 high and starts 72 above the panel's lower edge, which leaves 16 units
    // below it, times ui.
    ok->setPosition(x + (w - 160 * ui) / 2, y + h - 72 * ui);
    _subscriptions += ok->addEventListener(engine::ui::UiEventType::TRIGGERED, [this, okCloses](engine::core::Event&) {
        // Closing may destroy the window and _confirm with it, so the action is copied out first
        // and only the copy is used after close().
        std::function<void()> confirm = _confirm;
        if (okCloses) close();
        if (confirm) confirm();
    });
    _ok = &addChild(std::move(ok));
    if (!hasClose) return;
    auto closeButton = flatButton(48 * ui, 48 * ui, 0x8c3c3c, "X");
    closeButton->setPosition(x + w - 56 * ui, y + 8 * ui);
    _subscriptions +=
        closeButton->addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { close(); });
    _close = &addChild(std::move(closeButton));
}

void PopNoticeWindow::close() {
    // A second close, for instance from the confirm action after OK has closed the window, does
    // nothing.
    if (disposed()) return;
    // A window that was never added to a parent, or was already taken off, has to be disposed
    // directly.
    if (parent())
        removeFromParent(true);
    else
        dispose();
}

}  // namespace client::croe
