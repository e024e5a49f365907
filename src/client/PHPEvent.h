#pragma once

#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Event.h"

namespace client {

// Carries one parsed reply of the command channel from the request queue to the command client.
// The reply is borrowed for the length of the dispatch. A listener that fails while handling the
// reply records the fault here, so the sender can end the reply as failed.
class PHPEvent : public engine::core::Event {
public:
    static constexpr const char* DATA_BACK = "PHPEvent.DATA_BACK";
    // A command post failed (each failure, retried or not); the event carries no reply.
    static constexpr const char* DATA_ERROR = "PHPEvent.DATA_ERROR";

    explicit PHPEvent(std::string type, const engine::codec::Json* data = nullptr)
        : Event(std::move(type)), data_(data) {}
    // A reply kept in the fast reader's form: listeners read it directly.
    PHPEvent(std::string type, const engine::codec::JsonElement& element)
        : Event(std::move(type)), data_(nullptr), element_(&element) {}

    // The parsed reply; null when the event carries none. A read reply is converted on the
    // first call.
    const engine::codec::Json& data() const;
    // The read reply, when the event carries one in that form.
    const engine::codec::JsonElement* element() const { return element_; }

    const std::optional<std::string>& fault() const { return fault_; }
    void setFault(std::string message) {
        if (!fault_) fault_ = std::move(message);
    }

private:
    const engine::codec::Json* data_;
    const engine::codec::JsonElement* element_ = nullptr;
    mutable std::optional<engine::codec::Json> converted_;
    std::optional<std::string> fault_;
};

}  // namespace client
