#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IItemListener;
}

namespace client::net::client::handlers {

// The item module (7): the item bag, using items, gift packs and chests, experience cards and the
// owned-item pushes.
class ItemProcessor : public AbstractProcessor {
public:
    static constexpr int ACTION_OPEN = 1;
    static constexpr int ACTION_USE = 2;
    static constexpr int ACTION_UPDATE = 3;
    static constexpr int ACTION_OPEN_LIBAO = 4;
    static constexpr int ACTION_USE_EXPCARD = 5;
    static constexpr int ACTION_OPEN_BOXES = 6;

    ItemProcessor();

    Link<listeners::IItemListener> listener{links_, "ItemProcessor::listener"};

    void requestOpenBag();
    void requestUseItem(int itemid, const Json& data = Json());
    void requestUseExpCard(int itemid, int roleid);
    void requestOpenBoxes(int itemid, int count);

protected:
    void onInit() override;

private:
    void handleUpdate(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
