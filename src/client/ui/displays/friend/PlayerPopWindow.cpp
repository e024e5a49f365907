#include "client/ui/displays/friend/PlayerPopWindow.h"

#include <utility>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::friends {

namespace {

constexpr float THREE_GAP = 10;
constexpr float TWO_GAP = 60;

}  // namespace

PlayerPopWindow::PlayerPopWindow(std::string name, std::vector<Action> actions)
    : KLPopupWindow(true), _name(std::move(name)), _actions(std::move(actions)) {
    setDesignHeight(HEIGHT);
    setPanelOffsetHeight(FRAME_MARGIN);
}

PlayerPopWindow::~PlayerPopWindow() = default;

void PlayerPopWindow::configUI() {
    // The name is another player's: shown as it is, never read as markup.
    if (auto* title = titleField()) title->setMarkup(false);
    if (!_name.empty()) setTitle(_name);
    // The captions are of the shared pop-up atlas, which the frame draws from too.
    const kit::Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, panelBox());
    auto row = panel.row(kit::centre(), _actions.size() == 2 ? TWO_GAP : THREE_GAP);
    for (std::size_t i = 0; i < _actions.size(); ++i)
        _buttons.emplace_back(&row.button(_actions[i].look, [this, i] { act(i); }));
}

std::vector<components::KLButton*> PlayerPopWindow::buttons() const {
    std::vector<components::KLButton*> out;
    for (const auto& button : _buttons) out.push_back(button.get());
    return out;
}

void PlayerPopWindow::press(std::size_t index) {
    if (index < _buttons.size() && _buttons[index]) act(index);
}

void PlayerPopWindow::act(std::size_t index) {
    // The window goes first: what the action shows (the busy overlay, a page) is over the screen
    // below, and the action itself outlives the window.
    const std::function<void()> run = _actions[index].run;
    closeWindow();
    if (run) run();
}

}  // namespace client::ui::displays::friends
