#pragma once

#include "engine/ui/ListCollection.h"

namespace engine::ui {

class List;

// What a list needs of a row: it hands each row its item, index, owner and selection as the
// player scrolls, and reads them back. A row is a Control that also implements this (see
// ItemRenderer for the ready-made one); the list validates it to learn its size.
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;

    virtual const ListItem& data() const = 0;
    virtual void setData(const ListItem& data) = 0;
    // -1 while it shows nothing.
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
};

}  // namespace engine::ui
