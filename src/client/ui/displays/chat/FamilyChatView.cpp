/*
 * Ties the shared chat view to the FAMILY channel and opens the message window on that same
 * channel; unlike the world tab, send looks at no item count first.
 */
#include "client/ui/displays/chat/FamilyChatView.h"

#include <utility>

#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/chat/SendMessageWindow.h"

namespace client::ui::displays::chat {

FamilyChatView::FamilyChatView(kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height)
    : ChatView(data::MessageDataManager::FAMILY, std::move(atlas), std::move(item), height) {}

FamilyChatView::~FamilyChatView() = default;

void FamilyChatView::send() {
    components::KLPopUpManager::addPopUp(std::make_unique<SendMessageWindow>(data::MessageDataManager::FAMILY));
}

}  // namespace client::ui::displays::chat
