#pragma once

#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class TextField;
}  // namespace engine::display
namespace client::net::data::item {
class ItemData;
}

namespace client::ui::displays::pk {

// The challenge token window, when a challenge finds none left: it uses an owned token, or
// opens the buy-quantity window for one. At most one is open.
class UseItemWindow : public components::KLPopupWindow {
public:
    static constexpr int TOKEN = 25040001;

    UseItemWindow();
    ~UseItemWindow() override;

    // A new token window, the open one closed first.
    static std::unique_ptr<UseItemWindow> showWindow();
    // The open token window, or null.
    static UseItemWindow* open();

    void configUI() override;
    // An item push: the token's count follows it.
    void updateItemCount(const net::data::item::ItemData& item);
    void onUse();
    void dispose() override;

    int owned() const { return _owned; }
    std::string badgeText() const;
    components::KLButton* useButton() const { return _use.get(); }

private:
    void drawBadge();

    int _owned = 0;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::DisplayObject> _badge;
    engine::core::NodeRef<engine::display::TextField> _badgeText;
    engine::core::NodeRef<components::KLButton> _use;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
