#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IZhaoCaiListener;
}

namespace client::net::client::handlers {

// The fortune slot (26): its state, spins and the ticker of other players' wins.
class ZhaoCaiProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_REQUEST_QUERY = 1;
    static constexpr int ACT_REQUEST_YBRESULT = 2;
    static constexpr int ACT_NOTICE_ROLLMESSAGE = 3;

    ZhaoCaiProcessor();

    Link<listeners::IZhaoCaiListener> listener{links_, "ZhaoCaiProcessor::listener"};

    void requestQuery();
    void requestZhaoCai();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
