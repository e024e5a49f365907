/*
 * Holds the action codes, request methods and listener link of one activity module. Callers send
 * through the request methods.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ITeaListener;
}

namespace client::net::client::handlers {

// The fishing activity (33): its state, bait, fishing for a crew member and exchange.
class TeaProcessor : public AbstractProcessor {
public:
    static constexpr int QUERY_TEA = 1;
    static constexpr int REQUEST_CHOOSE_TEA_BAG = 2;
    static constexpr int REQUEST_DRINK = 3;
    static constexpr int REQUEST_EXCHANGE = 4;

    TeaProcessor();

    // links_ comes from the base class, which is constructed before this member. ITeaListener is
    // only forward-declared, so code calling through the link needs its full header.
    Link<listeners::ITeaListener> listener{links_, "TeaProcessor::listener"};

    void requestQuery();
    void requestDianCanQuery(int isAverage);
    void requestKaiChiQuery(int roleId);
    void requestDuiHuanQuery(int type);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
