#pragma once

#include <functional>

#include "engine/codec/Json.h"
#include "engine/core/Connection.h"

namespace client::net::client {

class AbstractProcessor;

// Queues one command of the processor's module and shows the busy overlay; the reply is routed
// through the processor. `onGaveUp` runs when the post is given up after its last failure,
// `onAnswered` once the reply has been read and routed (also a reply that holds no packet of
// the action, or whose routing failed). The callbacks run only while the returned connection
// is held: the caller keeps it among its own subscriptions.
[[nodiscard]] engine::core::Connection postCommand(AbstractProcessor& processor, int actionId,
                                                   const engine::codec::Json& payload, std::function<void()> onGaveUp,
                                                   std::function<void()> onAnswered);

}  // namespace client::net::client
