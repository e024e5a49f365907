#include "client/ui/components/KLPopUpManager.h"

#include "client/Session.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"

namespace client::ui::components {

KLPopUpManager::KLPopUpManager() = default;
KLPopUpManager::~KLPopUpManager() = default;

KLPopUpManager& KLPopUpManager::getInstance() {
    auto& held = Session::current().instances().popUps;
    if (!held) held.reset(new KLPopUpManager());
    return *held;
}

engine::ui::PopUpManager* KLPopUpManager::popUpLayer() {
    KLPopUpManager& s = getInstance();
    engine::display::Stage* stage = UiStage::get();
    if (s._layer && s._stage.get() != stage) s._layer.reset();
    if (!s._layer && stage) {
        s._layer = std::make_unique<engine::ui::PopUpManager>(*stage);
        s._stage = stage;
    }
    return s._layer.get();
}

void KLPopUpManager::resetForTests() {
    KLPopUpManager& s = getInstance();
    s._layer.reset();
    s._delayPopWindow.clear();
}

std::unique_ptr<engine::display::DisplayObject> KLPopUpManager::fmOverlayFactory() {
    auto overlay = std::make_unique<engine::display::Sprite>();
    // A quad of colour, not a stretched picture: a frame's changed regions cut it as it is drawn
    // whole, where a stretched picture would be drawn again over the whole stage.
    float width = 8, height = 8;
    if (engine::display::Stage* stage = UiStage::get()) {
        width = float(stage->stageWidth());
        height = float(stage->stageHeight());
    }
    auto black = std::make_unique<engine::display::Quad>(width, height, 0x000000);
    black->setAlpha(0.5f);
    overlay->addChild(std::move(black));
    overlay->flatten();
    return overlay;
}

engine::display::DisplayObject* KLPopUpManager::addPopUp(std::unique_ptr<engine::display::DisplayObject> object,
                                                         bool modal) {
    Loading::showLoading();
    engine::ui::PopUpManager* layer = popUpLayer();
    if (!layer || !object) return nullptr;
    engine::display::DisplayObject& added = layer->addPopUp(std::move(object), modal, true, fmOverlayFactory);
    layer->centerPopUp(added);
    // The layer rises above whatever joins the stage; the busy overlay stays on top of it.
    Loading::bringToFront();
    return &added;
}

void KLPopUpManager::addDelayPop(std::unique_ptr<VJBaseControl> window, bool toBottom) {
    if (!window) return;
    auto& waiting = getInstance()._delayPopWindow;
    if (toBottom) {
        waiting.insert(waiting.begin(), std::move(window));
    } else {
        waiting.push_back(std::move(window));
    }
}

void KLPopUpManager::popDelay() {
    auto& waiting = getInstance()._delayPopWindow;
    if (waiting.empty()) return;
    Loading::showLoading();
    std::unique_ptr<VJBaseControl> next = std::move(waiting.back());
    waiting.pop_back();
    addPopUp(std::move(next), true);
}

void KLPopUpManager::clearDelayPops() { _delayPopWindow.clear(); }

std::size_t KLPopUpManager::delayCount() { return getInstance()._delayPopWindow.size(); }

std::vector<const VJBaseControl*> KLPopUpManager::delayed() {
    std::vector<const VJBaseControl*> waiting;
    for (const auto& window : getInstance()._delayPopWindow) waiting.push_back(window.get());
    return waiting;
}

engine::display::DisplayObject* KLPopUpManager::findPopUp(const Match& match) {
    engine::ui::PopUpManager* layer = popUpLayer();
    if (!layer) return nullptr;
    for (engine::display::DisplayObject* p : layer->popUps())
        if (match(*p)) return p;
    return nullptr;
}

void KLPopUpManager::removePopUps(const Match& match) {
    engine::ui::PopUpManager* layer = popUpLayer();
    if (!layer) return;
    const auto open = layer->popUps();
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> matches;
    for (engine::display::DisplayObject* p : open)
        if (match(*p)) matches.emplace_back(p);
    for (auto& ref : matches) {
        engine::display::DisplayObject* p = ref.get();
        if (!p) continue;
        // Detached, not disposed; nobody else holds it, so it goes at the end of the frame (it
        // may be the one whose handler is running now).
        auto removal = layer->removePopUp(*p, false);
        engine::core::Graveyard::instance().bury(std::move(removal.popUp));
    }
}

bool KLPopUpManager::removePopUp(engine::display::DisplayObject& popUp, bool dispose) {
    engine::ui::PopUpManager* layer = popUpLayer();
    if (!layer || !layer->isPopUp(popUp)) return false;
    auto removal = layer->removePopUp(popUp, false);
    // Its own dispose() runs (a window releases its atlases at once); it is destroyed at the
    // end of the frame, as it may be the one whose handler is running now.
    if (dispose && removal.popUp) removal.popUp->dispose();
    engine::core::Graveyard::instance().bury(std::move(removal.popUp));
    return removal.removed;
}

}  // namespace client::ui::components
