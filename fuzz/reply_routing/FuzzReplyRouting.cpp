// A command reply from the network: parsed, routed packet by packet and decoded into records.
// A bad reply may end as a fault value (which the request queue turns into its error callback),
// never as a crash or an exception out of the routing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/Session.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static client::net::client::KLClient* klClient = [] {
        engine::core::Trace::setEnabled(false);
        // The replies write the login's values: a session current for the whole run.
        static client::Session session;
        return new client::net::client::KLClient("unused", 0);
    }();
    auto parsed = engine::codec::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    // A fault is what the queue reports to the sender; either outcome is fine here.
    [[maybe_unused]] const auto fault = klClient->modAccount().onSuccess(*parsed.value);
    return 0;
}
