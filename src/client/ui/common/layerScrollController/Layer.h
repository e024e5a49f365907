#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/common/layerScrollController/LayerObject.h"
#include "engine/display/Sprite.h"

namespace client::ui::common::layerScrollController {

// One shared layer of a layered scroll container: the objects of every element filed under its
// name, in element order.
class Layer : public engine::display::Sprite {
public:
    explicit Layer(std::string name) : _layerName(std::move(name)) {}

    const std::string& layerName() const { return _layerName; }
    bool scrollFlatten() const { return _scrollFlatten; }
    void setScrollFlatten(bool on) { _scrollFlatten = on; }
    const std::vector<LayerObject>& objects() const { return _vecObjs; }

    // Appends an element's object; a flattened layer is flattened again to include it.
    void addObject(std::unique_ptr<engine::display::DisplayObject> object, int elementIndex);
    // Takes out the objects of one element (disposed, or handed back) and renumbers the
    // records of the elements after it.
    std::vector<std::unique_ptr<engine::display::DisplayObject>> removeElement(int elementIndex, bool dispose);
    // Flattens (again) so that late pictures enter the cached batch.
    void flattenLayer();
    // Takes the children out, then disposes every filed object in order.
    void dispose() override;

private:
    std::string _layerName;
    std::vector<LayerObject> _vecObjs;
    bool _scrollFlatten = false;
};

}  // namespace client::ui::common::layerScrollController
