#pragma once

#include "client/net/client/listeners/IItemListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the item module: every reply goes to the bag manager. Holds no state.
class ModItem : public engine::core::Trackable, public net::client::listeners::IItemListener {
public:
    void onOpenBag(std::shared_ptr<net::data::item::ItemBagData> data) override;
    // Every item push, whatever record type the processor chose for the id.
    void onItemUpdate(std::shared_ptr<net::data::item::ItemData> data) override;
    void onOpenLibao(std::shared_ptr<net::data::item::LibaoData> data) override;
    void onOpenBoxes(std::shared_ptr<net::data::item::LibaoData> data) override;
    void onUseExpCardRes(std::shared_ptr<net::data::item::ExpCardUseRes> data) override;
};

}  // namespace client::game::mod
