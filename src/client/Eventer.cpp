#include "client/Eventer.h"

namespace client {

Eventer* Eventer::instance = nullptr;

// Never destroyed: listeners of other static objects may still go after it at exit.
Eventer& Eventer::getInstance() {
    if (!instance) instance = new Eventer();
    return *instance;
}

void Eventer::resetForTests() {
    if (instance) instance->removeEventListeners();
}

}  // namespace client
