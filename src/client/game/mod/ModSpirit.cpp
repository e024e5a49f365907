#include "client/game/mod/ModSpirit.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using net::data::spirit::SpiritData;

namespace {

// The shells' manager patches the stored panel data and line-up; a missing record is ignored.
void toShells(const std::shared_ptr<SpiritData>& data) {
    const auto& update = support::data().hooks.onUpdateSpiritInfo;
    if (!update) return support::skipped("onUpdateSpiritInfo", "shell manager");
    if (data) update(data);
}

}  // namespace

MOD_ROW(ModSpirit, onOpen, trace(), push(ClientDataType::OPEN_RENDAO_PAGE));
// The level-up page hears of the shell before the stored panel data is patched.
MOD_ROW(ModSpirit, onLevelUp, trace(), push(ClientDataType::SHENGJI_RENDAO_SUCCESS), call(&toShells));
MOD_ROW(ModSpirit, onQuerySoulRes, trace(), push(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE));
MOD_ROW(ModSpirit, onExchangeSpiritRes, trace(), push(ClientDataType::DUIHUAN_JINGQI_SUCCESS));
MOD_ROW(ModSpirit, onSpiritLearnRes, trace(), push(ClientDataType::XIUXI_RENDAO_SUCCESS));
MOD_ROW(ModSpirit, onUpdateSpiritInfo, trace(), call(&toShells));
MOD_ROW(ModSpirit, onSpiritMultiLearnRes, trace(), push(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS));

}  // namespace client::game::mod
