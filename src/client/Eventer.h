#pragma once

#include "engine/core/EventDispatcher.h"

namespace client {

// The app-wide event dispatcher.
class Eventer : public engine::core::EventDispatcher {
public:
    static Eventer& getInstance();
    // The instance once created, else null.
    static Eventer* instance;

    // Tests start from a dispatcher without listeners.
    static void resetForTests();

private:
    Eventer() = default;
};

}  // namespace client
