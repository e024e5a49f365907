#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace client::croe {

// A value pushed under a UI data key: a shared record or Json, kept with its type. The store,
// every screen that receives it and the sender hold the same object; nothing is copied. A
// screen takes the values pushed under a key by deriving kit::TakesKey<KEY>.
//
// An empty UiData is "nothing stored"; a UiData made from a null pointer is a stored null.
class UiData {
public:
    UiData() = default;
    template <class T>
    // Implicit, so that a push reads sendDataToUI(key, record).
    UiData(std::shared_ptr<T> value) : _value(std::move(value)), _type(typeid(T)), _stored(true) {}

    // Something was stored (possibly a null value).
    bool isStored() const { return _stored; }
    // The value when it is of type T; null otherwise (or when it is a stored null).
    template <class T>
    std::shared_ptr<T> get() const {
        return _type == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(_value) : nullptr;
    }

private:
    std::shared_ptr<void> _value;
    std::type_index _type = std::type_index(typeid(void));
    bool _stored = false;
};

}  // namespace client::croe
