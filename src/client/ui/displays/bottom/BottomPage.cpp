/*
 * Places the bottom bar on the board and moves the home menu on and off it. The menu is owned by
 * one holder at a time: the UI cache, the display tree or _indexHeld; _indexView only watches it.
 * showIndexButtons and hideIndexButtons pass that ownership along, and the class works without a
 * page system by making its own instances.
 */
#include "client/ui/displays/bottom/BottomPage.h"

#include "client/ui/GameUI.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::bottom {

using utils::Constants;

namespace {

template <class T>
data::PageClass classOf() {
    // The type's name is part of the cache key. BottomView builds its key in the same way, so both
    // reach the same shared bar.
    return data::PageClass::of<T>(typeid(T).name());
}

// The shared instance, handed over by the UI cache (a fresh one without a page system).
template <class T>
std::unique_ptr<T> borrow(engine::core::NodeRef<T>& ref) {
    std::unique_ptr<components::VJBaseControl> owned;
    if (GameUI* ui = GameUI::current()) {
        components::VJBaseControl& shared = ui->uiCache().getUiFromCache(classOf<T>());
        shared.cached = true;
        owned = ui->uiCache().take(shared);
        ref = dynamic_cast<T*>(&shared);
    }
    // Covers both a missing page system and a cache that gave nothing up. The reference is then
    // pointed at the new instance.
    if (!owned) {
        auto made = std::make_unique<T>();
        ref = made.get();
        return made;
    }
    // The cast relies on the cache key of T leading to an object of type T.
    return std::unique_ptr<T>(static_cast<T*>(owned.release()));
}

}  // namespace

BottomPage::BottomPage() {
    std::unique_ptr<BottomView> bar = borrow(_bottomView);
    const float y = static_cast<float>(Constants::StageHeight) - bar->cHeight();
    // Has to come before addChild, which takes the pointer. On a stage 960 high, a bar of 100 sits
    // at 860, which also becomes the main board's height.
    bar->setY(y);
    addChild(std::move(bar));
    Constants::MainBoardHeight = static_cast<int>(y);
    // The home menu stays in the cache until the home page shows it.
    if (GameUI* ui = GameUI::current()) {
        components::VJBaseControl& menu = ui->uiCache().getUiFromCache(classOf<IndexBottomView>());
        menu.cached = true;
        _indexView = dynamic_cast<IndexBottomView*>(&menu);
    } else {
        // With no cache to keep the menu, the page owns it until it is first shown.
        _indexHeld = std::make_unique<IndexBottomView>();
        _indexView = _indexHeld.get();
    }
}

BottomPage::~BottomPage() = default;

BottomView* BottomPage::bottomView() const { return _bottomView.get(); }

IndexBottomView* BottomPage::indexBottomView() const { return _indexView.get(); }

void BottomPage::showIndexButtons() {
    IndexBottomView* menu = _indexView.get();
    if (!menu) return;
    if (menu->parent() == this) {
        // A menu already on the board is only sent to the back, so that it stays under the bar.
        setChildIndex(*menu, 0);
    } else {
        std::unique_ptr<components::VJBaseControl> owned = std::move(_indexHeld);
        if (!owned)
            if (GameUI* ui = GameUI::current()) owned = ui->uiCache().take(*menu);
        // Neither holder gave the menu up, so there is nothing to add.
        if (!owned) return;
        addChildAt(std::move(owned), 0);
    }
    menu->showBagGuide();
}

void BottomPage::showGuideView() {
    if (BottomView* bar = _bottomView.get()) bar->showGuideView();
    if (IndexBottomView* menu = _indexView.get())
        if (menu->stage()) menu->showBagGuide();
}

void BottomPage::hideIndexButtons() {
    IndexBottomView* menu = _indexView.get();
    if (!menu || menu->parent() != this) return;
    // Passing false detaches the menu without disposing of it, since it will be shown again.
    std::unique_ptr<components::VJBaseControl> owned(
        static_cast<components::VJBaseControl*>(menu->removeFromParent(false).release()));
    menu->setInStage(false);
    // What keep returns is what the cache did not take, and that ends up in _indexHeld. Without a
    // cache the menu goes there directly.
    if (GameUI* ui = GameUI::current()) owned = ui->uiCache().keep(std::move(owned));
    _indexHeld.reset(static_cast<IndexBottomView*>(owned.release()));
}

void BottomPage::dispose() {
    // Goes through the reference, so the menu is disposed of whoever holds it. This must come
    // before _indexHeld is reset, which may destroy it.
    if (IndexBottomView* menu = _indexView.get()) menu->dispose();
    _indexHeld.reset();
    if (BottomView* bar = _bottomView.get()) bar->dispose();
    BottomBoard::dispose();
}

}  // namespace client::ui::displays::bottom
