/*
 * Declares the dice board's action numbers, the requests that send them and the link to the
 * listener that gets the replies.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IDieListener;
}

namespace client::net::client::handlers {

// The dice board (30): its page, state, rolls and gains.
class DieProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_OPEN = 1;
    static constexpr int ACT_QUERY = 2;
    static constexpr int ACT_DIE = 3;
    static constexpr int ACT_GAIN = 4;

    DieProcessor();

    // The routes keep a reference to this link, so it has to stay at the same address while they
    // are registered.
    Link<listeners::IDieListener> listener{links_, "DieProcessor::listener"};

    void requestOpen();
    void requestQuery();
    void requestDie(int count);
    void requestQueryGain();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
