/*
 * Fetches the three collections separately, each with its own action number, empty request and
 * listener method.
 */
#include "client/net/client/handlers/CollectProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICollectListener.h"
#include "client/net/data/collect/CollectData.h"

namespace client::net::client::handlers {

CollectProcessor::CollectProcessor() : AbstractProcessor(ModuleCodes::MOD_COLLECT) {}

// The three replies arrive independently, so the listener should not count on getting them in this
// order or on having all of them at once.
void CollectProcessor::onInit() {
    ROUTE(ACT_ROLE, listener, onRoleCollections);
    ROUTE(ACT_SKILL, listener, onSkillCollections);
    ROUTE(ACT_EQUIP, listener, onEquipCollections);
}

void CollectProcessor::requestRole() { sendRequest(ACT_ROLE, Json::object()); }

void CollectProcessor::requestSkill() { sendRequest(ACT_SKILL, Json::object()); }

void CollectProcessor::requestEquip() { sendRequest(ACT_EQUIP, Json::object()); }

}  // namespace client::net::client::handlers
