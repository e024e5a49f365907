// A command reply from the network: parsed, routed packet by packet and decoded into records,
// both from its Json tree and read in place, as the request queue does.
// A bad reply may end as a fault value (which the request queue turns into its error callback),
// never as a crash or an exception out of the routing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/Session.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static client::net::client::KLClient* klClient = [] {
        engine::core::Trace::setEnabled(false);
        // The replies write the login's values: a session current for the whole run.
        static client::Session session;
        return new client::net::client::KLClient("unused", 0);
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::codec::parseJson(text);
    if (!parsed) return 0;
    // A fault is what the queue reports to the sender; either outcome is fine here.
    [[maybe_unused]] const auto fault = klClient->modAccount().onSuccess(*parsed.value);
    engine::codec::JsonDocument document;
    if (!document.read(text)) return 0;
    [[maybe_unused]] const auto readFault = klClient->modAccount().onReadReply(document.root());
    return 0;
}
