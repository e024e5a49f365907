#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IChengJiuListener;
}

namespace client::net::client::handlers {

// The achievement module (31): the push of one changed title.
class ChengJiuProcessor : public AbstractProcessor {
public:
    static constexpr int ACTION_QUERY = 1;  // named by the module; the client never sends it
    static constexpr int ACTION_UPDATE = 2;

    ChengJiuProcessor();

    Link<listeners::IChengJiuListener> listener{links_, "ChengJiuProcessor::listener"};

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
