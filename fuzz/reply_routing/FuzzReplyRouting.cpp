// A command reply from the network: parsed, routed packet by packet and decoded into records,
// both from its Json tree and read in place, as the request queue does.
// A bad reply may end as a fault (which the request queue turns into its error callback),
// never as a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static client::net::client::KLClient* klClient = [] {
        engine::core::Trace::setEnabled(false);
        return new client::net::client::KLClient("unused", 0);
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::codec::parseJson(text);
    if (!parsed) return 0;
    try {
        klClient->modAccount().onSuccess(*parsed.value);
    } catch (const std::exception&) {
        // The reply ended as a fault: what the queue reports to the sender.
    }
    engine::codec::JsonDocument document;
    if (!document.read(text)) return 0;
    try {
        klClient->modAccount().onReadReply(document.root());
    } catch (const std::exception&) {}
    return 0;
}
