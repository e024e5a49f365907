#pragma once

#include <any>
#include <string>
#include <utility>

namespace engine::core {

class EventDispatcher;

// An event named by text ("complete", "eventVersionOver", "PHPEvent.DATA_BACK"), with any
// payload. target and currentTarget are set by the dispatcher and valid during dispatch only.
class Event {
public:
    explicit Event(std::string type, std::any data = {}, bool bubbles = false)
        : type_(std::move(type)), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    const std::any& data() const { return data_; }
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }
    bool bubbles() const { return bubbles_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }

    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    std::string type_;
    std::any data_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace engine::core
