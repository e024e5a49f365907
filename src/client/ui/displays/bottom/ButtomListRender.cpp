#include "client/ui/displays/bottom/ButtomListRender.h"

#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/kit/DesignSize.h"
#include "client/utils/Constants.h"
#include "engine/core/Graveyard.h"

namespace client::ui::displays::bottom {

namespace {

// Takes the button off the container that holds it now (the bar's home or another row).
std::unique_ptr<BtnBottomMenuItem> takeOut(BtnBottomMenuItem& button) {
    return std::unique_ptr<BtnBottomMenuItem>(
        static_cast<BtnBottomMenuItem*>(button.removeFromParent(false).release()));
}

}  // namespace

engine::ui::ListItem ButtomListRender::itemOf(BtnBottomMenuItem& button,
                                              engine::display::DisplayObjectContainer& home) {
    return std::make_shared<const Item>(Item{&button, &home});
}

ButtomListRender::ButtomListRender() : KLListRender(false) {
    // A sixth of the stage across, HEIGHT design pixels high.
    constexpr kit::DesignSize SIZE{0, HEIGHT};
    setSize(static_cast<float>(utils::Constants::StageWidth) / 6, SIZE.stageHeight());
}

ButtomListRender::~ButtomListRender() = default;

BtnBottomMenuItem* ButtomListRender::button() const {
    BtnBottomMenuItem* held = _button.get();
    return held && held->parent() == this ? held : nullptr;
}

void ButtomListRender::setData(const engine::ui::ListItem& data) {
    auto item = engine::ui::itemAs<Item>(data);
    BtnBottomMenuItem* next = item ? item->button.get() : nullptr;
    BtnBottomMenuItem* held = button();
    if (held && next && held->index() == next->index()) return;
    _data = data;
    giveBack();
    if (!next) return;
    // Only a button that some container holds can be lent.
    if (!next->parent()) return;
    _home = item->home;
    BtnBottomMenuItem& shown = addChild(takeOut(*next));
    shown.setPosition(0, 0);
    _button = &shown;
}

void ButtomListRender::giveBack() {
    BtnBottomMenuItem* held = button();
    _button.reset();
    if (!held) return;
    std::unique_ptr<BtnBottomMenuItem> owned = takeOut(*held);
    if (auto* home = _home.get()) {
        home->addChild(std::move(owned));
        return;
    }
    // Without a home the bar is gone too, and the button goes with this row.
    owned->dispose();
    engine::core::Graveyard::instance().bury(std::move(owned));
}

void ButtomListRender::dispose() {
    giveBack();
    KLListRender::dispose();
}

}  // namespace client::ui::displays::bottom
