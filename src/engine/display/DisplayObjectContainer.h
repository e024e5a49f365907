#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"

namespace engine::display {

// A display object with ordered children, which it owns. Children are drawn first to last
// (the last on top). A flattened container draws from one cached batch until something
// below it changes or it is unflattened.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adds on top and returns the child, still typed.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        insert(std::move(child), int(children_.size()));
        return ref;
    }
    // Inserts at an index (clamped to 0..numChildren).
    template <class T>
    T& addChildAt(std::unique_ptr<T> child, int index) {
        T& ref = *child;
        insert(std::move(child), index);
        return ref;
    }

    // Removes a child: with dispose it is destroyed at the end of the frame and null comes
    // back; without, the caller receives ownership. Null when it is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child, bool dispose = false);
    std::unique_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes (and disposes) children in [begin, end); end < 0 means to the last.
    void removeChildren(int begin = 0, int end = -1, bool dispose = true);
    void removeAllChildren() { removeChildren(0, -1, true); }

    int numChildren() const { return int(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    void swapChildrenAt(int a, int b);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // True for the container itself and any descendant.
    bool contains(const DisplayObject& object) const;

    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    Rectangle boundsIn(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    // Draws the children (a subclass can draw something of its own before or after).
    void renderChildren(Painter& painter);

private:
    friend class DisplayObject;
    void insert(std::unique_ptr<DisplayObject> child, int index);
    void childChanged();
    void invalidateCache();

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool flattened_ = false;
    bool cacheValid_ = false;
    RecordedBatches cache_;
};

}  // namespace engine::display
