#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IFightListener;
}

namespace client::net::client::handlers {

// The fight module (11): the report of every fight, whatever command started it.
class FightProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_FIGHT_RESULT = 0;

    FightProcessor();

    Link<listeners::IFightListener> listener{links_, "FightProcessor::listener"};

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
