#pragma once

#include <memory>

#include "engine/ui/Layout.h"
#include "engine/ui/Scroller.h"

namespace engine::ui {

// A scroller whose content is a set of children placed by a layout (or where they stand,
// without one). Children go in and out through addContent and the removeContent calls, which
// a subclass may override (to refuse them, or to file them elsewhere).
class ScrollContainer : public Scroller {
public:
    ScrollContainer();
    ~ScrollContainer() override;

    // Adds at an index (-1: on top). Returns the child, or null when it was refused.
    virtual display::DisplayObject* addContent(std::unique_ptr<display::DisplayObject> child, int index = -1);
    // Takes a child out: disposed (null comes back) or handed back. Null when it is not content.
    virtual std::unique_ptr<display::DisplayObject> removeContent(display::DisplayObject& child, bool dispose = false);
    // The same by index; null for an index that holds no content.
    virtual std::unique_ptr<display::DisplayObject> removeContentAt(int index, bool dispose = false);
    // Takes every child out and disposes it.
    virtual void removeAllContent();
    int numContent() const;
    display::DisplayObject* contentAt(int index) const;

    template <class T>
    T* add(std::unique_ptr<T> child, int index = -1) {
        return static_cast<T*>(addContent(std::move(child), index));
    }

    void setLayout(std::unique_ptr<Layout> layout);
    Layout* layout() const { return layout_.get(); }

protected:
    void draw() override;

private:
    std::unique_ptr<Layout> layout_;
};

}  // namespace engine::ui
