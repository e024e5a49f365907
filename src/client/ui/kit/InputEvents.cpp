/*
 * Connects a text input's events to plain handlers and adds each connection to the subscriptions
 * the caller passes in.
 */
#include "client/ui/kit/InputEvents.h"

#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::kit {

void onFocus(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions,
             std::function<void(bool gained)> handler) {
    // Each listener captures its own copy of the handler, so state the handler holds by value is
    // not shared between gaining and losing the focus.
    subscriptions +=
        input.addEventListener(engine::ui::UiEventType::FOCUS_IN, [handler](engine::core::Event&) { handler(true); });
    subscriptions +=
        input.addEventListener(engine::ui::UiEventType::FOCUS_OUT, [handler](engine::core::Event&) { handler(false); });
}

void onReturn(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::function<void()> handler) {
    subscriptions += input.addEventListener(engine::ui::UiEventType::ENTER,
                                            [fn = std::move(handler)](engine::core::Event&) { fn(); });
}

}  // namespace client::ui::kit
