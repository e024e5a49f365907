#pragma once

#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/core/Event.h"

namespace client {

// Carries one parsed reply of the command channel from the request queue to the command client.
// The reply is borrowed for the length of the dispatch. A listener that fails while handling the
// reply records the fault here, so the sender can end the reply as failed.
class PHPEvent : public engine::core::Event {
public:
    static constexpr const char* DATA_BACK = "PHPEvent.DATA_BACK";

    explicit PHPEvent(std::string type, const engine::codec::Json* data = nullptr)
        : Event(std::move(type)), data_(data) {}

    // The parsed reply; null when the event carries none.
    const engine::codec::Json& data() const;

    const std::optional<std::string>& fault() const { return fault_; }
    void setFault(std::string message) {
        if (!fault_) fault_ = std::move(message);
    }

private:
    const engine::codec::Json* data_;
    std::optional<std::string> fault_;
};

}  // namespace client
