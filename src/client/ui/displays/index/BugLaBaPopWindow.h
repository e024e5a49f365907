#pragma once

#include "client/ui/components/ItemCell.h"
#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class ItemCell;
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::index {

// The loudspeaker: what speaking in the world chat needs, how many the player owns (as the
// window was opened), and the way to buy more in the cash shop.
class BugLaBaPopWindow : public components::KLPopupWindow {
public:
    static constexpr float HEIGHT = 640;

    explicit BugLaBaPopWindow(net::data::message::MessageChatItem item);
    ~BugLaBaPopWindow() override;

    void configUI() override;
    // The cash shop's buy dialog for the item; nothing opens when the shop does not sell it.
    void onBuy();

    components::KLButton* buyButton() const { return _buy.get(); }

private:
    net::data::message::MessageChatItem _item;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::ItemCell> _cell;
    engine::core::NodeRef<components::KLButton> _buy;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::index
