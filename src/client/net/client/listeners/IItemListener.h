#pragma once

#include <memory>

namespace client::net::data::equip {
class EquipData;
}  // namespace client::net::data::equip
namespace client::net::data::item {
class ExpCardUseRes;
class ItemBagData;
class ItemData;
class LibaoData;
}  // namespace client::net::data::item
namespace client::net::data::skill {
class SkillData;
}  // namespace client::net::data::skill

namespace client::net::client::listeners {

// The replies of module 7. Records are fresh per packet; a listener may keep them.
class IItemListener {
public:
    virtual ~IItemListener() = default;
    // Item bag contents (action 1).
    virtual void onOpenBag(std::shared_ptr<data::item::ItemBagData> data) = 0;
    // One owned item changed (type chosen by item id, see Algorithms) (action 3).
    virtual void onItemUpdate(std::shared_ptr<data::item::ItemData> data) = 0;
    // Contents of a gift pack just opened (action 4).
    virtual void onOpenLibao(std::shared_ptr<data::item::LibaoData> data) = 0;
    // Contents of the chests opened (action 6).
    virtual void onOpenBoxes(std::shared_ptr<data::item::LibaoData> data) = 0;
    // Experience card used on a crew member (action 5).
    virtual void onUseExpCardRes(std::shared_ptr<data::item::ExpCardUseRes> data) = 0;
};

}  // namespace client::net::client::listeners
