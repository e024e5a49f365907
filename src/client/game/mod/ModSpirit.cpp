#include "client/game/mod/ModSpirit.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"

namespace client::game::mod {

namespace {

using dataCenter::ClientDataType;
using namespace net::data::spirit;

constexpr const char* SHELLS = "shell manager";

void toShells(const std::string& callback, std::shared_ptr<SpiritData> data) {
    support::toManager(support::data().spiritHooks.onUpdateSpiritInfo, callback, SHELLS, std::move(data));
}

}  // namespace

void ModSpirit::onOpen(std::shared_ptr<SpiritPanelData> data) {
    support::trace("onOpen", *data);
    support::hub().sendDataToUI(ClientDataType::OPEN_RENDAO_PAGE, data);
}

void ModSpirit::onLevelUp(std::shared_ptr<SpiritData> data) {
    support::traceOrNull("onLevelUp", data.get());
    support::hub().sendDataToUI(ClientDataType::SHENGJI_RENDAO_SUCCESS, data);
    toShells("onLevelUp", std::move(data));
}

void ModSpirit::onQuerySoulRes(std::shared_ptr<SpiritSoulRes> data) {
    support::trace("onQuerySoulRes", *data);
    support::hub().sendDataToUI(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, data);
}

void ModSpirit::onExchangeSpiritRes(std::shared_ptr<SpiritExchangeRes> data) {
    support::trace("onExchangeSpiritRes", *data);
    support::hub().sendDataToUI(ClientDataType::DUIHUAN_JINGQI_SUCCESS, data);
}

void ModSpirit::onSpiritLearnRes(std::shared_ptr<SpiritLearnRes> data) {
    support::trace("onSpiritLearnRes", *data);
    support::hub().sendDataToUI(ClientDataType::XIUXI_RENDAO_SUCCESS, data);
}

void ModSpirit::onUpdateSpiritInfo(std::shared_ptr<SpiritData> data) {
    support::trace("onUpdateSpiritInfo", *data);
    toShells("onUpdateSpiritInfo", std::move(data));
}

void ModSpirit::onSpiritMultiLearnRes(std::shared_ptr<SpiritMultiLearnRes> data) {
    support::trace("onSpiritMultiLearnRes", *data);
    support::hub().sendDataToUI(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, data);
}

}  // namespace client::game::mod
