#include "client/net/client/BaseClient.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <simdjson.h>

#include "client/Eventer.h"
#include "client/PHPEvent.h"
#include "client/common/ReplyTrace.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/IBaseClientListener.h"
#include "client/net/data/EcmaConvert.h"

namespace client::net::client {
namespace {

using Json = engine::codec::Json;

// A packet's module number as a key of the module table: none unless it is a whole number
// that fits an int.
bool moduleIdFrom(double value, int& id) {
    if (value != std::trunc(value) || std::abs(value) > 2147483647.0) return false;
    id = static_cast<int>(value);
    return true;
}

// The module id of a packet, or none when the packet names no module.
bool moduleIdOf(const Json& packet, int& id) {
    auto it = packet.find("mod");
    return it != packet.end() && it->is_number() && moduleIdFrom(it->get<double>(), id);
}

// The members of a read packet that route it. A key named twice gives its last value, as the
// packet's Json tree does.
struct ReadPacket {
    simdjson::dom::element mod, act, data;
    bool hasMod = false, hasAct = false, hasData = false;

    explicit ReadPacket(const simdjson::dom::object& packet) {
        for (const auto member : packet) {
            if (member.key == "mod") {
                mod = member.value;
                hasMod = true;
            } else if (member.key == "act") {
                act = member.value;
                hasAct = true;
            } else if (member.key == "data") {
                data = member.value;
                hasData = true;
            }
        }
    }

    // The module id as a key of the module table, or none when the packet names no module.
    bool moduleId(int& id) const {
        return hasMod && mod.is_number() && moduleIdFrom(data::EcmaConvert::elementToNumber(mod), id);
    }
};

}  // namespace

BaseClient::BaseClient(const std::string&, int) {
    subscriptions_ +=
        Eventer::getInstance().addEventListener(PHPEvent::DATA_BACK, [this](engine::core::Event& e) { onSetData(e); });
}

BaseClient::~BaseClient() = default;

void BaseClient::connect() {
    isConnected_ = true;
    socketConnectionEstablished1();
}

void BaseClient::socketConnectionEstablished1() {
    if (listener_) listener_->onConnection();
}

void BaseClient::disconnect(bool isLogout) {
    isConnected_ = false;
    if (isLogout) {
        croe::loading::URLLoaderManage::instance().destroy();
        return;
    }
    if (listener_) listener_->onConnectionLost(true);
}

std::vector<std::pair<int, int>> BaseClient::routedActions() const {
    std::vector<std::pair<int, int>> routes;
    for (const auto& [module, processor] : packetHandlers_)
        for (const int action : processor->actionIds()) routes.emplace_back(module, action);
    return routes;
}

std::vector<const game::dataCenter::HookList*> BaseClient::linkLists() const {
    std::vector<const game::dataCenter::HookList*> lists{&links_};
    for (const auto& [moduleId, processor] : packetHandlers_) lists.push_back(&processor->links());
    return lists;
}

void BaseClient::registerProcessors(const std::vector<AbstractProcessor*>& list) {
    for (auto* processor : list) {
        processor->init(*this);
        packetHandlers_[processor->moduleId()] = processor;
    }
}

// Packets are handled in order, each wholly before the next. A fault in one ends the reply:
// the rest is not handled and the fault goes back to the sender through the event.
void BaseClient::onSetData(engine::core::Event& event) {
    auto* reply = dynamic_cast<PHPEvent*>(&event);
    if (!reply) return;
    if (reply->element()) {
        onSetReadData(*reply);
        return;
    }
    if (!reply->data().is_array()) return;
    const common::ReplyTrace trace;
    try {
        for (const auto& packet : reply->data()) {
            if (packet.is_array()) continue;
            if (!packet.is_object()) throw std::runtime_error("a reply packet is not an object: " + packet.dump());
            int module = 0;
            if (!moduleIdOf(packet, module)) continue;
            auto it = packetHandlers_.find(module);
            if (it == packetHandlers_.end()) continue;
            const auto act = packet.find("act");
            const auto data = packet.find("data");
            static const Json NONE;
            it->second->processAction(act == packet.end() ? 0 : data::EcmaConvert::toInt32(*act),
                                      data == packet.end() ? NONE : *data);
        }
    } catch (const std::exception& e) {
        reply->setFault(e.what());
    } catch (...) {
        reply->setFault("unknown fault");
    }
}

// The same road for a reply kept in the fast reader's form: packets are read in place and a
// routed record is decoded straight from its packet.
void BaseClient::onSetReadData(PHPEvent& reply) {
    const simdjson::dom::element& root = *reply.element();
    if (!root.is_array()) return;
    const common::ReplyTrace trace;
    try {
        const simdjson::dom::array packets = root.get_array().value_unsafe();
        for (const simdjson::dom::element packet : packets) {
            if (packet.is_array()) continue;
            if (!packet.is_object()) {
                throw std::runtime_error("a reply packet is not an object: " +
                                         engine::codec::dumpJson(engine::codec::toJson(packet)));
            }
            const ReadPacket members(packet.get_object().value_unsafe());
            int module = 0;
            if (!members.moduleId(module)) continue;
            auto it = packetHandlers_.find(module);
            if (it == packetHandlers_.end()) continue;
            const int actionId = members.hasAct ? data::EcmaConvert::elementToInt32(members.act) : 0;
            if (members.hasData) {
                it->second->processReadAction(actionId, members.data);
            } else {
                it->second->processAction(actionId, Json());
            }
        }
    } catch (const std::exception& e) {
        reply.setFault(e.what());
    } catch (...) {
        reply.setFault("unknown fault");
    }
}

}  // namespace client::net::client
