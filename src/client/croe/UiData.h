#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/Takes.h"

namespace client::croe {

// A value pushed under a UI data key: a shared record or Json, kept with its type. The store,
// every screen that receives it and the sender hold the same object; nothing is copied. A
// screen takes the values of a record type by deriving kit::Takes<std::shared_ptr<Record>>.
//
// An empty UiData is "nothing stored"; a UiData made from a null pointer is a stored null.
class UiData {
public:
    UiData() = default;
    template <class T>
    // Implicit, so that a push reads sendDataToUI(key, record).
    UiData(std::shared_ptr<T> value) : _value(std::move(value)), _type(typeid(T)), _deliver(&deliverAs<T>) {}

    // Something was stored (possibly a null value).
    bool isStored() const { return _deliver != nullptr; }
    // The value when it is of type T; null otherwise (or when it is a stored null).
    template <class T>
    std::shared_ptr<T> get() const {
        return _type == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(_value) : nullptr;
    }

    // Hands the value to the control when its class takes values of this type.
    void deliverTo(ui::components::VJBaseControl& control, const std::string& key) const {
        if (_deliver) _deliver(control, key, _value);
    }

private:
    using Deliver = void (*)(ui::components::VJBaseControl&, const std::string&, const std::shared_ptr<void>&);
    template <class T>
    static void deliverAs(ui::components::VJBaseControl& control, const std::string& key,
                          const std::shared_ptr<void>& value) {
        if (auto* taker = dynamic_cast<ui::kit::Takes<std::shared_ptr<T>>*>(&control))
            taker->setData(key, std::static_pointer_cast<T>(value));
    }

    std::shared_ptr<void> _value;
    std::type_index _type = std::type_index(typeid(void));
    Deliver _deliver = nullptr;
};

}  // namespace client::croe
