/*
 * Declares the role processor, which turns calls about crew members and souls into requests and
 * delivers the module's packets through its listener link.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IRoleListener;
}

namespace client::net::client::handlers {

// The role module (8): the crew roster and souls, training, experience transfer, recruiting from
// souls and breakthroughs.
class RoleProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_OPEN_BAG = 1;
    static constexpr int ACT_ROLE_TRAIN = 2;
    // Registered in onInit with an empty handler, so a caller learns nothing through the listener
    // about a confirmed training.
    static constexpr int ACT_ROLE_TRAIN_CONFIRM = 3;
    static constexpr int ACT_QUERY_ROLE_INFO = 4;
    static constexpr int ACT_SOUL_RECRUIT = 5;
    static constexpr int ACT_ROLE_TRANS_EXP = 6;
    static constexpr int ACT_QUERY_SOUL_INFO = 7;
    static constexpr int ACT_SOUL_BREAK_THROUGH = 8;

    RoleProcessor();

    Link<listeners::IRoleListener> listener{links_, "RoleProcessor::listener"};

    void requestOpenBag();
    // Leaving out cnt sends "cnt": 1; the key is present in the payload either way.
    void requestRoleTrain(int roleId, int type, int cnt = 1);
    void requestRoleTrainConfirm(int roleId);
    void requestQueryRoleInfo(int roleId);
    void requestSoulRecruit(int soulId);
    // Experience moves from the first id to the second, so swapping the arguments reverses the
    // transfer. A call without an item sends 25050001 under "item".
    void requestRoleTransExp(int fromId, int toId, int item = 25050001);
    void requestSoulBreakThrough(int roleId);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
