#include "client/ui/displays/pop/CDKeyResult.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::pop {

using client::utils::Constants;

CDKeyResult::CDKeyResult() : components::KLPopupWindow(true) { _height = 500 * float(Constants::uiScale()); }

CDKeyResult::~CDKeyResult() = default;

engine::ui::Button* CDKeyResult::viewButton() const { return _view.get(); }

void CDKeyResult::initialize() {
    KLPopupWindow::initialize();
    initUI();
}

void CDKeyResult::configUI() {
    setTitle(TITLE);
    const kit::Builder build(*this, _atlas, _subscriptions);
    kit::TextStyle style;
    style.size = float(FontSize::NORMAL());
    style.color = 0x753F27;
    style.bold = true;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    build.text(TEXT, {60, 110, kit::Builder::toDesign(_width) - 120, 200}, style);
    engine::ui::Button& view = createButton("text_view");
    view.validate();
    view.setX((_width - view.cWidth()) / 2);
    view.setY(_height - view.cHeight() - 50 * float(Constants::uiScale()));
    _subscriptions +=
        view.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onView(); });
    _view = &view;
}

void CDKeyResult::onView() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(BAG_PAGE);
    closeWindow();
}

}  // namespace client::ui::displays::pop
