/*
 * Adds a loudspeaker button and its count to the world chat view, and lets the item record decide
 * what a tap on send opens. The record lives in the base class; updateLaBa refreshes the count and
 * then passes the new record down.
 */
#include "client/ui/displays/chat/SystemChatView.h"

#include <utility>

#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/chat/SendMessageWindow.h"
#include "client/ui/displays/index/BugLaBaPopWindow.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chat {

// The atlas is copied into the base, not moved, because the button's skin below still uses it.
SystemChatView::SystemChatView(kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height)
    : ChatView(data::MessageDataManager::WORLD, atlas, std::move(item), height) {
    const kit::Builder view = builder();
    auto& laba = view.button({.up = "btn_laba", .down = "btn_laba_down", .skins = atlas}, kit::bottomLeft(40, -15),
                             [this] { openLaBa(); });
    _laba = &laba;
    kit::TextStyle count = kit::styles::onDark();
    count.markup = false;
    _count = &view.text("0", kit::area(110, 30).left(40).bottom(94), count);
    // The parameter item was moved from above and hides the accessor, hence this->item().
    if (const auto& known = this->item()) _count->setText(std::to_string(known->quantity));
}

SystemChatView::~SystemChatView() = default;

void SystemChatView::updateLaBa(std::shared_ptr<const Item> item) {
    if (item)
        if (auto* count = _count.get()) count->setText(std::to_string(item->quantity));
    ChatView::updateLaBa(std::move(item));
}

void SystemChatView::openLaBa() {
    if (const auto& known = item())
        components::KLPopUpManager::addPopUp(std::make_unique<index::BugLaBaPopWindow>(*known));
}

void SystemChatView::send() {
    const auto& known = item();
    // An unknown record does not block sending; a known quantity of 0 leads to the loudspeaker
    // window instead.
    if (known && known->quantity <= 0) return openLaBa();
    components::KLPopUpManager::addPopUp(std::make_unique<SendMessageWindow>(data::MessageDataManager::WORLD));
}

}  // namespace client::ui::displays::chat
