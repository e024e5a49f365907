#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Signal.h"
#include "engine/core/Trackable.h"

namespace engine::core {

// Listeners by event type. A listener is a Connection held by its owner, so it can never be
// called after the owner is gone. Subclasses (display objects) add bubbling on top.
class EventDispatcher : public Trackable {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    [[nodiscard]] Connection addEventListener(const std::string& type, Listener listener);
    bool hasEventListener(std::string_view type) const;
    void removeEventListeners(const std::string& type);
    void removeEventListeners();

    // Calls this object's listeners for the event's type; bubbling subclasses override.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, std::any data = {}, bool bubbles = false);

protected:
    // Calls only this object's listeners, with currentTarget set to this.
    void invokeListeners(Event& event);

private:
    std::map<std::string, std::unique_ptr<Signal<Event&>>, std::less<>> listeners_;
};

}  // namespace engine::core
