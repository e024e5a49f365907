#include "client/net/data/item/ItemBagData.h"

#include <utility>

namespace client::net::data::item {

void ItemBagData::index() const {
    const auto& list = items.value();
    if (_indexed && _indexedData == list.data() && _indexedSize == list.size()) return;
    _byId.clear();
    _byId.reserve(list.size());
    // The first entry of an id is the one found, as a search from the start finds it.
    for (std::size_t i = 0; i < list.size(); ++i) _byId.emplace(list[i].itemid, i);
    _indexedData = list.data();
    _indexedSize = list.size();
    _indexed = true;
}

const ItemData* ItemBagData::entry(int itemid) const {
    index();
    const auto it = _byId.find(itemid);
    if (it == _byId.end()) return nullptr;
    const ItemData& found = items.value()[it->second];
    if (found.itemid == itemid) return &found;
    // An entry given another id in place: the index is made again.
    _indexed = false;
    index();
    const auto again = _byId.find(itemid);
    return again == _byId.end() ? nullptr : &items.value()[again->second];
}

ItemData* ItemBagData::entry(int itemid) { return const_cast<ItemData*>(std::as_const(*this).entry(itemid)); }

ItemData& ItemBagData::add(const ItemData& item) {
    index();
    auto& list = items.value();
    list.push_back(item);
    _byId.emplace(item.itemid, list.size() - 1);
    _indexedData = list.data();
    _indexedSize = list.size();
    return list.back();
}

}  // namespace client::net::data::item
