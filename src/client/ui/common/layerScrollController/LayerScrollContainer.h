#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/common/layerScrollController/ILayerElement.h"
#include "client/ui/common/layerScrollController/Layer.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::common::layerScrollController {

// A scrolled list of many similar elements whose display objects are regrouped by layer: each
// layer name becomes one shared container holding that layer's objects of every element, in
// element order, so objects of one texture draw together, unchanging layers are cached as one
// batch, and layers with nothing to tap are skipped by hit-testing. The layers are fixed by
// the first element added. The container owns its layers, every filed object and its elements.
// Its children are its layers only: the content calls refuse anything else, with a trace.
class LayerScrollContainer : public engine::ui::ScrollContainer {
public:
    LayerScrollContainer();
    ~LayerScrollContainer() override;

    // Adds at the end: its objects move into the layers, shifted by its position at this moment.
    template <class T>
    T& addElement(std::unique_ptr<T> element) {
        T& ref = *element;
        addElementImpl(std::move(element));
        return ref;
    }
    int numElements() const { return static_cast<int>(_vecElements.size()); }
    ILayerElement* getElementAt(int i) const;
    // Takes an element out; its objects leave the screen (disposed, or back to the element).
    // The element is handed back, undisposed; null for an index out of range.
    std::unique_ptr<ILayerElement> removeElementAt(int i, bool dispose = false);
    void removeAllElements(bool dispose = false);

    void flattenLayer(std::string_view name);
    void flattenAllLayers();
    void flattenAllLayersExcept(std::initializer_list<std::string_view> names);
    void unTouchableLayers(std::initializer_list<std::string_view> names);
    void unTouchableAllLayer();
    void unTouchableAllLayerExcept(std::initializer_list<std::string_view> names);
    Layer* layer(std::string_view name) const;
    const std::vector<std::string>& layerNames() const { return _vectorLayerNames; }

    engine::display::DisplayObject* addContent(std::unique_ptr<engine::display::DisplayObject> child,
                                               int index = -1) override;
    std::unique_ptr<engine::display::DisplayObject> removeContent(engine::display::DisplayObject& child,
                                                                  bool dispose = false) override;
    std::unique_ptr<engine::display::DisplayObject> removeContentAt(int index, bool dispose = false) override;
    void removeAllContent() override;

    void dispose() override;

private:
    void addElementImpl(std::unique_ptr<ILayerElement> element);
    static bool named(std::string_view name, std::initializer_list<std::string_view> names);

    std::vector<std::unique_ptr<ILayerElement>> _vecElements;
    std::vector<std::string> _vectorLayerNames;
    std::vector<engine::core::NodeRef<Layer>> _vectorLayers;
    bool _internalAdd = false;
};

}  // namespace client::ui::common::layerScrollController
