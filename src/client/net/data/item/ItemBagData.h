#pragma once

#include <cstddef>
#include <unordered_map>

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemData.h"

namespace client::net::data::item {

// The item bag (module 7, action 1).
class ItemBagData : public ProtoObj {
public:
    RECORD(ItemBagData);
    FIELD(ArrayObj<ItemData>, items);

    // The first entry of an item id, or null. Found through an index of the entries by id,
    // made on the first lookup and made again once the list has changed its length or its
    // storage (an entry added or removed past add(), a bag decoded or copied); an entry edited
    // in place keeps its id.
    ItemData* entry(int itemid);
    const ItemData* entry(int itemid) const;
    // Appends an entry, indexed at once.
    ItemData& add(const ItemData& item);

private:
    void index() const;

    // The index of items by id, and the list as it was when the index was made.
    mutable std::unordered_map<int, std::size_t> _byId;
    mutable const ItemData* _indexedData = nullptr;
    mutable std::size_t _indexedSize = 0;
    mutable bool _indexed = false;
};

}  // namespace client::net::data::item
