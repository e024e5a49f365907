/*
 * Shows a short confirmation text with one button, which opens the bag page and closes the window.
 */
#include "client/ui/displays/pop/CDKeyResult.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

CDKeyResult::CDKeyResult() : components::KLPopupWindow(true) { setDesignHeight(HEIGHT); }

CDKeyResult::~CDKeyResult() = default;

// Null until configUI has built the button.
engine::ui::Button* CDKeyResult::viewButton() const { return _view.get(); }

void CDKeyResult::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, _atlas, _subscriptions, windowBox());
    kit::TextStyle style = kit::styles::windowBold();
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    window.text(TEXT, {60, 110, window.width() - 120, 200}, style);
    _view = &window.button(kit::looks::redBig("text_view"), kit::bottomCentre(0, -50), [this] { onView(); });
}

// Without a current GameUI there is no page to swap, so the window just closes.
void CDKeyResult::onView() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(BAG_PAGE);
    closeWindow();
}

}  // namespace client::ui::displays::pop
