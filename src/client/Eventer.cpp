#include "client/Eventer.h"

namespace client {

Eventer* Eventer::instance = nullptr;

std::unique_ptr<Eventer>& Eventer::holder() {
    static std::unique_ptr<Eventer> held;
    return held;
}

Eventer& Eventer::getInstance() {
    auto& held = holder();
    if (!held) {
        held.reset(new Eventer());
        instance = held.get();
    }
    return *held;
}

void Eventer::resetForTests() {
    if (auto& held = holder()) held->removeEventListeners();
}

}  // namespace client
