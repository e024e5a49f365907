#include "engine/ui/PopUpManager.h"

#include <algorithm>

#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/Stage.h"
#include "engine/ui/Control.h"

namespace engine::ui {
namespace {

// The default overlay: draws nothing and takes every touch on the stage.
class ModalOverlay : public Control {};

float sizeOf(display::DisplayObject& o, bool width) {
    if (auto* control = dynamic_cast<Control*>(&o)) control->validate();
    return width ? o.cWidth() : o.cHeight();
}

PopUpManager*& current() {
    static PopUpManager* manager = nullptr;
    return manager;
}

}  // namespace

PopUpManager* PopUpManager::instance() { return current(); }

PopUpManager::PopUpManager(display::Stage& stage) : stage_(&stage) {
    current() = this;
    ensureLayer();
    // Whatever is added to the stage later still lies below the pop-ups.
    subscriptions_ += stage.addEventListener(display::EventType::ADDED, [this](core::Event& e) {
        auto* target = dynamic_cast<display::DisplayObject*>(e.target());
        if (target && target->parent() == stage_.get() && target != layer_.get()) raiseLayerAbove(*target);
    });
    subscriptions_ += stage.addEventListener(display::EventType::RESIZE, [this](core::Event&) {
        fitOverlays();
        prune();
        // Centring validates the pop-up, and what it raises then may close pop-ups: the list
        // to centre is taken first.
        std::vector<core::NodeRef<display::DisplayObject>> centred;
        for (const auto& e : entries_)
            if (e.centered) centred.push_back(e.popUp);
        for (const auto& ref : centred)
            if (auto* p = ref.get(); p && isPopUp(*p)) centerPopUp(*p);
    });
}

PopUpManager::~PopUpManager() {
    if (current() == this) current() = nullptr;
    if (auto* layer = layer_.get()) layer->removeFromParent(true);
}

display::Sprite& PopUpManager::layer() { return ensureLayer(); }

// The layer goes with its stage (or with a caller that disposed it). A new one goes on the
// stage while the stage lives; without a stage, pop-ups are kept, unseen, in one of our own.
display::Sprite& PopUpManager::ensureLayer() {
    if (display::Sprite* layer = layer_.get(); layer && !layer->disposed()) return *layer;
    auto fresh = std::make_unique<display::Sprite>();
    fresh->setName("popUpLayer");
    if (display::Stage* stage = stage_.get()) {
        layer_ = &stage->addChild(std::move(fresh));
    } else {
        orphanLayer_ = std::move(fresh);
        layer_ = orphanLayer_.get();
    }
    return *layer_;
}

// What was added goes just below the layer; the layer itself does not move, so what was put
// above the pop-ups before (a passing notice, the busy overlay) stays above them, whichever of
// us hears of the addition first.
void PopUpManager::raiseLayerAbove(display::DisplayObject& added) {
    display::Sprite* layer = layer_.get();
    display::Stage* stage = stage_.get();
    if (!layer || !stage || layer->parent() != stage || added.parent() != stage) return;
    const int at = stage->getChildIndex(*layer);
    if (at < stage->getChildIndex(added)) stage->setChildIndex(added, at);
}

void PopUpManager::raiseLayer() {
    display::Sprite* layer = layer_.get();
    display::Stage* stage = stage_.get();
    if (!layer || !stage || layer->parent() != stage) return;
    const int top = stage->numChildren() - 1;
    if (stage->getChildIndex(*layer) != top) stage->setChildIndex(*layer, top);
}

std::unique_ptr<display::DisplayObject> PopUpManager::defaultOverlay() const {
    auto overlay = std::make_unique<ModalOverlay>();
    return overlay;
}

void PopUpManager::fitOverlays() {
    display::Stage* stage = stage_.get();
    if (!stage) return;
    for (auto& e : entries_) {
        if (auto* control = dynamic_cast<Control*>(e.overlay.get()))
            control->setSize(static_cast<float>(stage->stageWidth()), static_cast<float>(stage->stageHeight()));
    }
}

display::DisplayObject& PopUpManager::addPopUp(std::unique_ptr<display::DisplayObject> popUp, bool isModal,
                                               bool isCentered, OverlayFactory overlay) {
    prune();
    display::Sprite& layer = ensureLayer();
    raiseLayer();
    Entry entry;
    entry.centered = isCentered;
    if (isModal) {
        const OverlayFactory& make = overlay ? overlay : overlayFactory_;
        std::unique_ptr<display::DisplayObject> o = make ? make() : defaultOverlay();
        if (!o) o = defaultOverlay();
        entry.overlay = &layer.addChild(std::move(o));
    }
    display::DisplayObject& added = layer.addChild(std::move(popUp));
    entry.popUp = &added;
    entries_.push_back(entry);
    fitOverlays();
    if (isCentered) centerPopUp(added);
    return added;
}

PopUpManager::Removal PopUpManager::removePopUp(display::DisplayObject& popUp, bool dispose) {
    prune();
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == &popUp; });
    if (it == entries_.end()) {
        core::Trace::write("PopUpManager: removePopUp of an object that is not a pop-up");
        return {};
    }
    Removal result;
    result.removed = true;
    if (auto* overlay = it->overlay.get()) overlay->removeFromParent(true);
    entries_.erase(it);
    result.popUp = popUp.removeFromParent(dispose);
    return result;
}

void PopUpManager::removeAllPopUps(bool dispose) {
    prune();
    while (!entries_.empty()) {
        display::DisplayObject* p = entries_.back().popUp.get();
        if (p) {
            // Nobody takes them back here, and this may run inside a handler of one of them:
            // what is not disposed is destroyed at the end of the frame all the same.
            core::Graveyard::instance().bury(removePopUp(*p, dispose).popUp);
        } else {
            entries_.pop_back();
        }
    }
}

void PopUpManager::prune() {
    // A pop-up that closed itself (removed from the layer or destroyed) takes its overlay along.
    std::erase_if(entries_, [this](const Entry& e) {
        display::DisplayObject* p = e.popUp.get();
        const bool gone = !p || p->parent() != layer_.get() || p->disposed();
        if (gone)
            if (auto* overlay = e.overlay.get()) overlay->removeFromParent(true);
        return gone;
    });
}

bool PopUpManager::isPopUp(const display::DisplayObject& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        const display::DisplayObject* p = e.popUp.get();
        return p == &object && p->parent() == layer_.get();
    });
}

bool PopUpManager::isTopLevelPopUp(const display::DisplayObject& object) const {
    // Top level: no modal pop-up was opened above it.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->popUp.get() == &object) return true;
        if (it->overlay.get()) return false;
    }
    return false;
}

void PopUpManager::centerPopUp(display::DisplayObject& popUp) {
    display::Stage* stage = stage_.get();
    if (!stage) return;
    const float w = sizeOf(popUp, true);
    const float h = sizeOf(popUp, false);
    popUp.setPosition((static_cast<float>(stage->stageWidth()) - w) / 2 + popUp.pivotX() * popUp.scaleX(),
                      (static_cast<float>(stage->stageHeight()) - h) / 2 + popUp.pivotY() * popUp.scaleY());
}

std::vector<display::DisplayObject*> PopUpManager::popUps() const {
    std::vector<display::DisplayObject*> out;
    for (const auto& e : entries_)
        if (auto* p = e.popUp.get(); p && p->parent() == layer_.get()) out.push_back(p);
    return out;
}

std::size_t PopUpManager::popUpCount() const { return popUps().size(); }

}  // namespace engine::ui
