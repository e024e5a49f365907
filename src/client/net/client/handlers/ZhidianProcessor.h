#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IZhidianListener;
}

namespace client::net::client::handlers {

// The guidance module (23): the guidance offers and taking one, plainly or doubled.
class ZhidianProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_GAIN = 2;

    ZhidianProcessor();

    Link<listeners::IZhidianListener> listener{links_, "ZhidianProcessor::listener"};

    void requestQuery();
    void requestGain(int index, int doubling);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
