#include "client/ui/data/VipDataManager.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/CDKeyResult.h"
#include "client/utils/Constants.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResult.h"
#include "engine/ui/PopUpManager.h"

namespace client::ui::data {

namespace {

// The refusals of the account service, by reply text.
constexpr std::string_view REFUSALS[][2] = {
    {"1", "兑换码错误"},
    {"2", "兑换码已经被使用过"},
    {"3", "已经领取过此类型的礼包，第二次领取"},
    {"4", "系统错误，请稍后再兑换"},
};

bool isGiftPackId(const std::string& reply) {
    if (reply.size() != 8 || !std::all_of(reply.begin(), reply.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(reply) / 1000000 == VipDataManager::GIFT_PACK_KIND;
}

void openResult() {
    using components::KLPopUpManager;
    if (engine::ui::PopUpManager* layer = KLPopUpManager::popUpLayer()) {
        const std::vector<engine::display::DisplayObject*> open = layer->popUps();
        for (engine::display::DisplayObject* popUp : open)
            if (!dynamic_cast<displays::pop::CDKeyResult*>(popUp)) KLPopUpManager::removePopUp(*popUp, true);
    }
    KLPopUpManager::addPopUp(std::make_unique<displays::pop::CDKeyResult>());
}

}  // namespace

VipDataManager::VipDataManager() = default;
VipDataManager::~VipDataManager() = default;

void VipDataManager::requestCDKey(const std::string& code) {
    const engine::net::Fields fields = {
        {"account", std::to_string(croe::GameHandle::getInstance().data().playerId)},
        {"server_id", std::to_string(utils::Constants::Config_Channel)},
        {"code", code},
    };
    const std::uint64_t id = _nextId++;
    _cdKeys.emplace(
        id, croe::loading::URLLoaderManage::instance().httpClient().postForm(
                utils::Constants::Exchange_CDKey_Url(), fields, [this, id](const engine::net::HttpResult& result) {
                    _cdKeys.erase(id);
                    onCDKeyResult(result);
                }));
}

void VipDataManager::onCDKeyResult(const engine::net::HttpResult& result) {
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    if (!result.ok()) {
        hub.addSystemNotice(FAILED_NOTICE);
        return;
    }
    for (const auto& [reply, notice] : REFUSALS)
        if (result.body == reply) {
            hub.addSystemNotice(std::string(notice));
            return;
        }
    if (isGiftPackId(result.body)) {
        openResult();
        return;
    }
    hub.addSystemNotice(UNKNOWN_PREFIX + result.body);
}

}  // namespace client::ui::data
