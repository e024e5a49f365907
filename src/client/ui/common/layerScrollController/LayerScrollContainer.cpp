/*
 * Regroups the display objects of a list's elements into one container per layer name, and takes
 * them apart again. addElementImpl makes the layers from an element's names while there are none,
 * then files the element's children in them under the element's index; removeElementAt passes that
 * same index to each layer. The flatten and touch calls work on whole layers, picked by exact
 * name. _internalAdd is the gate to the content: adding and removing pass only while it is set,
 * which is while the layers are created and while dispose takes them off.
 */
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"

#include <algorithm>

#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"

namespace client::ui::common::layerScrollController {

namespace {

void refuse(const char* message) { engine::core::Trace::write(message); }

// A removed element that is a display object stays alive until the end of the frame: a handler
// of it may be running. Any other goes now.
void buryAtFrameEnd(std::unique_ptr<ILayerElement> element) {
    // The cast is tested before release(), so an element that is not a display object is still
    // owned by the parameter and is destroyed on return.
    if (dynamic_cast<engine::display::DisplayObject*>(element.get()))
        engine::core::Graveyard::instance().bury(std::unique_ptr<engine::display::DisplayObject>(
            dynamic_cast<engine::display::DisplayObject*>(element.release())));
}

}  // namespace

LayerScrollContainer::LayerScrollContainer() = default;
LayerScrollContainer::~LayerScrollContainer() = default;

ILayerElement* LayerScrollContainer::getElementAt(int i) const {
    if (i < 0 || i >= numElements()) return nullptr;
    return _vecElements[static_cast<std::size_t>(i)].get();
}

// The first layer with exactly this name wins. Callers must check for null, the answer for an
// unknown name.
Layer* LayerScrollContainer::layer(std::string_view name) const {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get(); l && l->layerName() == name) return l;
    return nullptr;
}

void LayerScrollContainer::addElementImpl(std::unique_ptr<ILayerElement> element) {
    const std::vector<std::string>& names = element->getLayerNames();
    // removeAllElements leaves the layers in place, so a list that is emptied and filled again
    // still files by the names it began with.
    if (_vectorLayers.empty()) {
        _internalAdd = true;
        for (const auto& n : names) {
            _vectorLayerNames.push_back(n);
            _vectorLayers.emplace_back(static_cast<Layer*>(addContent(std::make_unique<Layer>(n))));
        }
        _internalAdd = false;
    }
    // Taken before the push, so it is the place the element is about to get: 0 for the first, 3
    // when three are already held.
    const int index = numElements();
    // Children are placed relative to their element, but in a layer they need list coordinates:
    // with the element at (0, 300), an object at (10, 5) is filed at (10, 305).
    const engine::display::Point at = element->position();
    element->setLayerScrollContainer(this);
    // The next line empties the unique_ptr but does not move the element itself, so this reference
    // stays valid for the loop below.
    ILayerElement& e = *element;
    _vecElements.push_back(std::move(element));
    for (const auto& n : names) {
        Layer* target = layer(n);
        if (!target) continue;  // the layers are those of the first element
        for (auto& object : e.takeChildrenByName(n)) {
            object->setPosition(object->x() + at.x, object->y() + at.y);
            target->addObject(std::move(object), index);
        }
    }
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

std::unique_ptr<ILayerElement> LayerScrollContainer::removeElementAt(int i, bool dispose) {
    if (i < 0 || i >= numElements()) return nullptr;
    auto element = std::move(_vecElements[static_cast<std::size_t>(i)]);
    // Later elements move down one place, so an index a caller has kept may mean another element
    // after a removal.
    _vecElements.erase(_vecElements.begin() + i);
    for (const auto& ref : _vectorLayers) {
        Layer* l = ref.get();
        if (!l) continue;
        auto kept = l->removeElement(i, dispose);
        // What a layer hands back returns to the element under that layer's name, so the element
        // gets its objects grouped by layer.
        if (!kept.empty()) element->giveBackChildren(l->layerName(), std::move(kept));
    }
    invalidate(INVALIDATION_FLAG_LAYOUT);
    return element;
}

void LayerScrollContainer::removeAllElements(bool dispose) {
    // Index 0 each round, because the rest move down to fill the gap.
    while (numElements() > 0) {
        // The removed elements stay alive until the end of the frame: a handler of one of them
        // may be running.
        auto element = removeElementAt(0, dispose);
        buryAtFrameEnd(std::move(element));
    }
}

bool LayerScrollContainer::named(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void LayerScrollContainer::flattenLayer(std::string_view name) {
    if (Layer* l = layer(name)) l->flattenLayer();
}

void LayerScrollContainer::flattenAllLayers() {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get()) l->flattenLayer();
}

// A name in the list that matches no layer has no effect.
void LayerScrollContainer::flattenAllLayersExcept(std::initializer_list<std::string_view> names) {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get(); l && !named(l->layerName(), names)) l->flattenLayer();
}

// None of these calls turns touch on again; a caller does that on the Layer itself, found with
// layer().
void LayerScrollContainer::unTouchableLayers(std::initializer_list<std::string_view> names) {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get(); l && named(l->layerName(), names)) l->setTouchable(false);
}

void LayerScrollContainer::unTouchableAllLayer() {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get()) l->setTouchable(false);
}

void LayerScrollContainer::unTouchableAllLayerExcept(std::initializer_list<std::string_view> names) {
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get(); l && !named(l->layerName(), names)) l->setTouchable(false);
}

// The sign of index only chooses the message, as -1 stands for a plain add. A refused child is
// still owned by the parameter, so it is destroyed on return.
engine::display::DisplayObject* LayerScrollContainer::addContent(std::unique_ptr<engine::display::DisplayObject> child,
                                                                 int index) {
    if (!_internalAdd) {
        refuse(index < 0 ? "LayerScrollContainer不能调用addChild(),请使用addElement()"
                         : "LayerScrollContainer不能调用addChildAt(),请使用addElementAt()");
        return nullptr;
    }
    return ScrollContainer::addContent(std::move(child), index);
}

std::unique_ptr<engine::display::DisplayObject> LayerScrollContainer::removeContent(
    engine::display::DisplayObject& child, bool dispose) {
    if (!_internalAdd) {
        refuse("LayerScrollContainer不能调用removeChild(),请使用removeElement()");
        return nullptr;
    }
    return ScrollContainer::removeContent(child, dispose);
}

// Refused even while _internalAdd is set: dispose takes the layers off by reference, not by index.
std::unique_ptr<engine::display::DisplayObject> LayerScrollContainer::removeContentAt(int, bool) {
    refuse("LayerScrollContainer不能调用removeChildAt(),请使用removeElementAt()");
    return nullptr;
}

void LayerScrollContainer::removeAllContent() { refuse("LayerScrollContainer不能调用removeChildren()"); }

void LayerScrollContainer::dispose() {
    if (disposed()) return;
    // Layers off the content first, then each disposed from the last, then the elements.
    std::vector<std::unique_ptr<engine::display::DisplayObject>> layers;
    // Without this, removeContent would refuse each layer and return null, and none would reach
    // the loop that disposes them.
    _internalAdd = true;
    for (const auto& ref : _vectorLayers)
        if (auto* l = ref.get())
            if (auto taken = removeContent(*l)) layers.push_back(std::move(taken));
    _internalAdd = false;
    // From here on layer() finds nothing, so code run by a layer's dispose cannot reach the others
    // by name.
    _vectorLayers.clear();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        (*it)->dispose();
        engine::core::Graveyard::instance().bury(std::move(*it));
    }
    while (!_vecElements.empty()) {
        auto element = std::move(_vecElements.back());
        // The element leaves the list before its dispose runs, so numElements() and getElementAt()
        // no longer show it to code called from there.
        _vecElements.pop_back();
        element->dispose();
        buryAtFrameEnd(std::move(element));
    }
    ScrollContainer::dispose();
}

}  // namespace client::ui::common::layerScrollController
