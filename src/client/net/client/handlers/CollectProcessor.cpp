#include "client/net/client/handlers/CollectProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICollectListener.h"
#include "client/net/data/collect/CollectData.h"

namespace client::net::client::handlers {

CollectProcessor::CollectProcessor() : AbstractProcessor(ModuleCodes::MOD_COLLECT) {}

void CollectProcessor::onInit() {
    registerAction(ACT_ROLE, [this](int a, const Json& d) { handleRole(a, d); });
    registerAction(ACT_SKILL, [this](int a, const Json& d) { handleSkill(a, d); });
    registerAction(ACT_EQUIP, [this](int a, const Json& d) { handleEquip(a, d); });
}

void CollectProcessor::requestRole() { sendRequest(ACT_ROLE, Json::object()); }

void CollectProcessor::requestSkill() { sendRequest(ACT_SKILL, Json::object()); }

void CollectProcessor::requestEquip() { sendRequest(ACT_EQUIP, Json::object()); }

void CollectProcessor::handleRole(int, const Json& data) {
    auto record = decode<data::collect::CollectData>(data);
    if (listenerSet(listener, "onRoleCollections")) listener->onRoleCollections(std::move(record));
}

void CollectProcessor::handleSkill(int, const Json& data) {
    auto record = decode<data::collect::CollectData>(data);
    if (listenerSet(listener, "onSkillCollections")) listener->onSkillCollections(std::move(record));
}

void CollectProcessor::handleEquip(int, const Json& data) {
    auto record = decode<data::collect::CollectData>(data);
    if (listenerSet(listener, "onEquipCollections")) listener->onEquipCollections(std::move(record));
}

}  // namespace client::net::client::handlers
