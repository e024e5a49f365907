/*
 * Builds the recharge list from static tables and the first-recharge state, and runs the payments
 * and the gift codes over HTTP. A payment starts with requestQueryPlatformBi; onOrder checks the
 * answer and either keeps the order in chongzhiData, from which the card and web payments build
 * their forms, or hands it to the platform's own payment. Payment forms go out through post, which
 * checks the address and holds the request until it is answered. The game server reports the
 * outcome separately, to onUserChargeResult. Gift codes take a path of their own, where the reply
 * text alone decides what the player sees.
 */
#include "client/ui/data/VipDataManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "client/GlobalVars.h"
#include "client/common/LocalParams.h"
#include "client/common/dat/DatType.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RechargeRows.h"
#include "client/common/dat/rows/VipRow.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/JsonMember.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/ChargeResult.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/FirstChargeYuanbaoRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/OpenWindow.h"
#include "client/utils/Constants.h"
#include "client/utils/PaySettings.h"
#include "engine/codec/Json.h"
#include "engine/net/HttpResult.h"
#include "engine/ui/PopUpManager.h"

namespace client::ui::data {

namespace {

using Json = engine::codec::Json;
using common::dat::DatType;
using components::Loading;
using net::data::textOf;
using utils::PaySettings;

// The refusals of the account service, by reply text.
constexpr std::string_view REFUSALS[][2] = {
    {"1", "兑换码错误"},
    {"2", "兑换码已经被使用过"},
    {"3", "已经领取过此类型的礼包，第二次领取"},
    {"4", "系统错误，请稍后再兑换"},
};

// Kept in a function static, so the clock set through setWallClock is shared by all managers.
// While it is empty, nowMs reads the system clock.
std::function<std::int64_t()>& wallClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::chrono::milliseconds& payTimeout() {
    static std::chrono::milliseconds timeout = VipDataManager::PAY_TIMEOUT;
    return timeout;
}

std::int64_t nowMs() {
    if (wallClock()) return wallClock()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

// Eight digits put the kind in the first two: 22030009 / 1000000 is 22. The length and digit
// checks come first, so std::stoi never gets a text it would throw on.
bool isGiftPackId(const std::string& reply) {
    if (reply.size() != 8 || !std::all_of(reply.begin(), reply.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(reply) / 1000000 == VipDataManager::GIFT_PACK_KIND;
}

void alert(const std::string& text) { openWindow(VipDataManager::PAY_ALERT_WINDOW, text); }

// Decides in onOrder who takes the order: on this channel the client's own payment windows, on
// others the platform's payment.
bool ownChannel() { return platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_PX; }

// The first-recharge sheet and the bonus sheet are both derived from this name, so the gifts and
// the gold tiers come from the same set of tables.
std::string_view rechargeTable() {
    return platforms::PlatformConstants::platformFlag == VipDataManager::APP_STORE_FLAG ? DatType::ChongZhi_AppStore
                                                                                        : DatType::ChongZhi;
}

std::string account() {
    return common::LocalParams::getInstance().readString(common::LocalParams::PARAM_ACCOUNT).value_or("");
}

std::string itemName(int itemid) {
    return common::dat::text(common::dat::itemRow(itemid), &common::dat::ItemRow::name);
}

// The fixed first-recharge gifts, while the first-recharge switch is off.
std::vector<VipDataManager::Gift> fixedGifts() {
    return {
        {-2, 1, "百万银币"},
        {22030009, 1, "墨镜"},
        {25070001, 100, "100" + itemName(25070001)},
    };
}

// Accepts ASCII letters and digits only, and not an empty text. The ranges are written out, so the
// result does not depend on the locale.
bool isCardText(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

VipDataManager::VipDataManager() = default;
VipDataManager::~VipDataManager() = default;

void VipDataManager::setWallClock(std::function<std::int64_t()> clock) { wallClock() = std::move(clock); }

// Zero or a negative time restores PAY_TIMEOUT. The value is read when a payment form is posted,
// so a request already on its way keeps its old limit.
void VipDataManager::setPayTimeout(std::chrono::milliseconds timeout) {
    payTimeout() = timeout.count() > 0 ? timeout : PAY_TIMEOUT;
}

bool VipDataManager::isVipLiBao(int itemid) const { return common::dat::isVipGiftPack(itemid); }

// Reads keys from 1 and stops at the first missing one, so the row at index i is always that of
// key i + 1. Rows behind a gap are not returned.
std::vector<common::dat::VipRow> VipDataManager::getVipContent() const {
    std::vector<common::dat::VipRow> rows;
    const auto sheet = common::dat::sheet(common::dat::VIP_SHEET);
    for (int key = 1; key <= VIP_ROWS_MAX; ++key) {
        const common::dat::VipRow* row = sheet.find(key);
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

int VipDataManager::vip() const {
    const auto& player = hub().data().player;
    return player ? player->vip : 0;
}

// Puts at most one first-recharge entry on top and the gold tiers below it. Each call also
// rebuilds chongzhiObjectArr, so entries from an earlier list are no longer recognised by
// isFirstTier.
std::vector<VipDataManager::Entry> VipDataManager::getChonZhiList() {
    std::vector<Entry> list;
    const std::string_view table = rechargeTable();
    const auto* gift = common::dat::row(common::dat::LIBAO_SHEET, libao_first);
    // The entry needs both the gift row and the server's first-recharge state. Until that state
    // has arrived the list holds only the tiers.
    if (gift && firstChargeRes) {
        const auto& setting = GlobalVars::setting();
        const bool openFRC = setting && setting->openFRC;
        const auto frc = openFRC ? common::dat::sheet(common::dat::firstRechargeSheet(table))
                                 : common::dat::Sheet<common::dat::FirstRechargeGiftRow>();
        const net::data::player::FirstChargeRes& state = *firstChargeRes;
        auto entry = std::make_shared<ChongZhiEntry>();
        // What the entry holds follows the state. Before the first recharge it shows the gold and
        // the gifts; after it, with the gold not yet fetched, only the gold; with the gold fetched
        // but not the gifts, only the gifts.
        if (state.charge == 0 || state.yuanbaoFetched == 0) {
            // The multiple is a global that keeps its last value; the table replaces it only when
            // row r0 exists and has a number.
            if (const auto* r0 = frc.find("r0"); r0 && r0->n) GlobalVars::sFirstCashMultiple() = *r0->n;
            entry->items.push_back({-1, 1, GlobalVars::sFirstCashMultiple()});
        }
        if (state.charge == 0 || (state.yuanbaoFetched != 0 && state.libaoFetched == 0)) {
            if (openFRC) {
                for (const char* key : {"r1", "r2", "r3"})
                    if (const auto* r = frc.find(key))
                        entry->items.push_back(
                            {r->id, r->q, common::dat::text(r, &common::dat::FirstRechargeGiftRow::n)});
            } else {
                for (Gift& fixed : fixedGifts()) entry->items.push_back(std::move(fixed));
            }
        }
        if (state.charge == 0)
            entry->type = "first";
        else if (state.yuanbaoFetched == 0)
            entry->type = "getyuanbao";
        else if (state.libaoFetched == 0)
            entry->type = "getlibao";
        // With both the gold and the gifts fetched no type was set above, and the entry is left
        // out.
        if (!entry->type.empty()) list.push_back(std::move(entry));
    }
    std::vector<std::pair<long long, int>> tiers;
    for (const auto& [key, row] : common::dat::sheet(common::dat::rechargeBonusSheet(table)).entries()) {
        long long gold = 0;
        // The key is text and must be a number from end to end: "500" passes, while "500a", "0"
        // and "-5" are skipped. The upper bound makes the cast to int below exact.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), gold);
        if (ec != std::errc() || end != key.data() + key.size() || gold <= 0 || gold > std::numeric_limits<int>::max())
            continue;
        tiers.emplace_back(gold, row.bonus);
    }
    // Sorts by amount as a number, largest first: 100, 1000, 500 becomes 1000, 500, 100. Index 0
    // is therefore the largest tier, the one isFirstTier looks for.
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    chongzhiObjectArr.clear();
    for (const auto& [gold, bonus] : tiers) {
        auto tier = std::make_shared<ChongZhiEntry>();
        tier->type = "chongzhi";
        tier->yuanbao = static_cast<int>(gold);
        // Ten gold make one unit of value, so 1000 gold gives 100. requestChongZhi uses the same
        // rate the other way round in its success notice.
        tier->value = static_cast<int>(gold / 10);
        tier->zengsong = bonus;
        tier->index = static_cast<int>(chongzhiObjectArr.size());
        // The same object goes into both lists. isFirstTier depends on that, and a copy in either
        // list would break it.
        chongzhiObjectArr.push_back(tier);
        list.push_back(std::move(tier));
    }
    return list;
}

bool VipDataManager::isFirstTier(const Entry& entry) const {
    // Compares the pointers, not the contents: only the very object made by the latest
    // getChonZhiList call matches.
    return !chongzhiObjectArr.empty() && chongzhiObjectArr.front() == entry;
}

std::string VipDataManager::chargeResultText(int suc) {
    // The number is wrapped in a ChargeResult so that this type alone decides what counts as
    // success and which failure text applies.
    net::data::player::ChargeResult result;
    result.suc = suc;
    return result.succeeded() ? CHARGE_SUCCESS_NOTICE : std::string(result.failureText());
}

// Gives seconds with up to three decimals and no trailing zeros: 2000 is "2", 1500 is "1.5", 1050
// is "1.05". It expects a time at or after the epoch.
std::string VipDataManager::timeText(std::int64_t msSinceEpoch) {
    const std::int64_t seconds = msSinceEpoch / 1000;
    int millis = static_cast<int>(msSinceEpoch % 1000);
    std::string text = std::to_string(seconds);
    if (millis == 0) return text;
    // Adding 1000 keeps the leading zeros: 50 becomes "1050", then "050", and "05" after trimming.
    // The trimming ends before the text is empty, since millis is not 0 here.
    std::string fraction = std::to_string(1000 + millis).substr(1);  // three digits
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

// Turns a price into hundredths without floating-point arithmetic, so no cent is lost: 6 gives
// 600, 12.3 gives 1230, "0.015" gives 2. Whatever is not a plain decimal of zero or more gives
// nothing, and callers treat that as an order that cannot be paid.
std::optional<long long> VipDataManager::fenOf(const Json& price) {
    std::string text;
    if (price.is_number_integer()) {
        if (price.is_number_unsigned()) {
            const auto value = price.get<std::uint64_t>();
            // Compared with the limit divided by 100, before the multiplication, so the product
            // cannot overflow.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max() / 100)) return std::nullopt;
            return static_cast<long long>(value) * 100;
        }
        const auto value = price.get<long long>();
        if (value < 0 || value > std::numeric_limits<long long>::max() / 100) return std::nullopt;
        return value * 100;
    }
    if (price.is_number_float()) {
        // Infinity and NaN have no decimal text to read, so they are turned away first. A number
        // whose text has an exponent fails the digit check below.
        if (!std::isfinite(price.get<double>())) return std::nullopt;
        text = engine::codec::numberToText(price);  // the shortest decimal that reads back the same
    } else if (price.is_string()) {
        text = price.get<std::string>();
    } else {
        return std::nullopt;
    }
    // A plain decimal: digits, optionally a point and more digits. No sign, no exponent.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string part = point == std::string::npos ? std::string() : text.substr(point + 1);
    // True for an empty text as well, so the emptiness of both parts is tested separately below.
    // That is what refuses ".5" and "5.".
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(part) || (point != std::string::npos && part.empty()))
        return std::nullopt;
    // Fifteen digits times 100 still fit a long long, and std::stoll cannot run out of range on
    // them.
    if (whole.size() > 15) return std::nullopt;
    long long fen = std::stoll(whole) * 100;
    // The padding gives exactly two digits: "5" becomes "50", an empty part "00", and "999" is cut
    // to "99".
    const std::string cents = (part + "00").substr(0, 2);
    fen += std::stoll(cents);
    // Rounds by the third decimal alone: 1.999 is 100 + 99 + 1 = 200, while 1.994 stays at 199.
    if (part.size() > 2 && part[2] >= '5') fen += 1;
    return fen;
}

std::optional<engine::net::Fields> VipDataManager::chargeForm(const std::string& account, const std::string& serverId,
                                                              const std::string& amount, const std::string& time) {
    // The four values are joined in this order with nothing between them. The form must carry the
    // very same strings, or the signature would no longer belong to it. Without a signature there
    // is no form, and requestChongZhi sends nothing.
    const std::optional<std::string> signature = PaySettings::chargeSignature(account + serverId + amount + time);
    if (!signature) return std::nullopt;
    return engine::net::Fields{
        {"account", account}, {"server_id", serverId}, {"amount", amount}, {"time", time}, {"md5", *signature}};
}

// Sends one payment form. On false nothing was sent and onResult will not run, so the caller has
// to report the failure itself.
bool VipDataManager::post(const std::string& url, const engine::net::Fields& fields,
                          std::function<void(const engine::net::HttpResult&)> onResult) {
    if (!PaySettings::isPaymentAddress(url)) return false;
    // Taken before the request is made because the callback needs it to remove its own entry from
    // _posts.
    const std::uint64_t id = _nextId++;
    _posts.emplace(id, croe::loading::URLLoaderManage::instance().httpClient().postForm(
                           url, fields,
                           [this, id, onResult = std::move(onResult)](const engine::net::HttpResult& result) {
                               // The client has taken this callback out of the request: dropping
                               // the handle does not end the call.
                               _posts.erase(id);
                               onResult(result);
                           },
                           payTimeout(), 0, engine::net::HttpClient::Redirects::Refuse));
    // True means only that the request was started. Redirects are refused, so the form cannot be
    // carried on to an address the check above has not seen.
    return true;
}

// Asks the account service for an order worth value. The returned connection covers callBack
// alone: after a disconnect the answer still ends the loading display, fills the order and updates
// the coins.
engine::core::Connection VipDataManager::requestQueryPlatformBi(QueryCallback callBack, int value) {
    const engine::net::Fields fields = {
        {"account", GlobalVars::openId()},
        {"server_id", std::to_string(utils::Constants::Config_Channel)},
        {"value", std::to_string(value)},
    };
    auto slot = std::make_shared<engine::core::SlotState>();
    Loading::showLoading();
    const bool sent = post(utils::Constants::YiBao_Refresh_Url(), fields,
                           [this, value, slot, callBack = std::move(callBack)](const engine::net::HttpResult& result) {
                               onOrder(result, value, slot, callBack);
                           });
    if (!sent) {
        alert(QUERY_FAILED);
        return {};
    }
    return engine::core::Connection(slot);
}

void VipDataManager::onOrder(const engine::net::HttpResult& result, int value,
                             const std::shared_ptr<engine::core::SlotState>& slot, const QueryCallback& callBack) {
    Loading::hideLoading();
    // A failed request and a body that is not JSON both become a null value, which the check below
    // refuses like any other unusable order.
    Json order = result.ok() ? engine::codec::parseJson(result.body).value.value_or(Json()) : Json();
    // Only an order that can be paid counts: it names its serial and a price above nothing.
    const std::optional<long long> fen =
        order.is_object() && order.contains("productPrice") ? fenOf(order["productPrice"]) : std::nullopt;
    // The type of the serial is tested before it is read as text, because the JSON read would
    // throw on a number.
    const bool usable = order.is_object() && order.contains("CooOrderSerial") && order["CooOrderSerial"].is_string() &&
                        !order["CooOrderSerial"].get<std::string>().empty() && fen && *fen > 0;
    if (!usable) {
        alert(QUERY_FAILED);
        return;
    }
    GlobalVars::cooOrderSerial() = order["CooOrderSerial"].get<std::string>();
    // The account service answers with the account's platform coins as they stand now: the
    // player record takes them, so the choice between the coins and the payment centre
    // follows each payment.
    if (const auto coins = order.find("lehuibi"); coins != order.end() && coins->is_number_integer()) {
        const auto& player = hub().data().player;
        const long long balance = coins->get<long long>();
        // A balance below 0 or beyond int is ignored and the player keeps the old one. Without a
        // player record there is nothing to update, and the order goes on all the same.
        if (player && balance >= 0 && balance <= std::numeric_limits<int>::max()) player->lehuibi = int(balance);
    }
    // Added by the client so that the order carries the amount asked for whichever way it is paid.
    order["amount"] = value;
    if (ownChannel()) {
        // Stored before the callback runs, because a payment started from the callback reads it
        // through orderFields.
        chongzhiData = std::make_shared<Json>(std::move(order));
        if (callBack && slot->connected) callBack(value);
        return;
    }
    // On the other channels the platform takes over here; callBack is not called and chongzhiData
    // keeps what it had.
    platforms::PlatformConfig::platform().pay(order);
}

// Charges value through the signed form, without an order first. The success notice counts the
// gold with its bonus: value 100 with zengsong 50 reads 1050.
void VipDataManager::requestChongZhi(int value, int zengsong) {
    Loading::showLoading();
    const std::optional<engine::net::Fields> fields = chargeForm(
        account(), std::to_string(utils::Constants::Config_Channel), std::to_string(value), timeText(nowMs()));
    // The form is tested before post is called, so a missing signature and a refused address end
    // in the same failure alert below.
    const bool sent =
        fields &&
        post(utils::Constants::ChongZhi_Url(), *fields, [value, zengsong](const engine::net::HttpResult& result) {
            // Only a body of exactly "OK" is a success; any other answer that arrived falls to the
            // abnormal case.
            if (result.ok() && result.body == "OK") {
                alert("成功充值" + std::to_string(value * 10 + zengsong) + "元宝");
            } else if (result.ok() || result.outcome == engine::net::HttpOutcome::HttpStatus || result.timedOut) {
                // The service may have acted on a post whose answer never came: not a plain failure.
                alert(CHARGE_ABNORMAL);
            } else {
                alert(CHARGE_FAILED);
            }
        });
    if (!sent) alert(CHARGE_FAILED);
}

// Builds the part that the card form and the web form share. It gives nothing until onOrder has
// stored an order, and nothing for a price that is unreadable or not above 0. The amount is sent
// in hundredths: a price of "6.5" goes out as "650".
std::optional<engine::net::Fields> VipDataManager::orderFields() const {
    if (!chongzhiData || !chongzhiData->is_object()) return std::nullopt;
    const Json& order = *chongzhiData;
    const auto price = order.find("productPrice");
    const std::optional<long long> fen = price == order.end() ? std::nullopt : fenOf(*price);
    if (!fen || *fen <= 0) return std::nullopt;
    // An app id of 0 counts as not set, and the default takes its place.
    const int appid =
        platforms::PlatformConstants::PX_APPID == 0 ? DEFAULT_APPID : platforms::PlatformConstants::PX_APPID;
    return engine::net::Fields{
        {"appid", std::to_string(appid)},
        {"username", account()},
        {"amount", std::to_string(*fen)},
        {"serverid", std::to_string(utils::Constants::Config_ServerID)},
        {"roleid", textOf(order, "roleId")},
        {"extrainfo", textOf(order, "CooOrderSerial")},
        {"productname", textOf(order, "productName")},
        {"productdesc", textOf(order, "payDescription")},
    };
}

// Pays the stored order with a prepaid card. The order, the server address and the card texts are
// all checked before the loading display is shown, so a refusal here needs no clean-up.
void VipDataManager::requestYiBaoChongZhi(int card_amount, const std::string& card_num, const std::string& card_pass,
                                          const std::string& method) {
    std::optional<engine::net::Fields> fields = orderFields();
    const std::string& base = PaySettings::payServerUrl();
    if (!fields || base.empty() || !isCardText(card_num) || !isCardText(card_pass)) {
        hub().addSystemNotice(QUERY_FAILED);
        return;
    }
    fields->insert(fields->end(), {{"cardamount", std::to_string(card_amount)},
                                   {"cardno", card_num},
                                   {"cardpwd", card_pass},
                                   {"cardtype", method}});
    Loading::showLoading();
    const bool sent = post(base + "yeepay/cardPayRequest.php", *fields, [this](const engine::net::HttpResult& result) {
        Loading::hideLoading();
        // As in onOrder, a failed request or an unreadable body becomes a null value. It has no
        // message, so the branches below choose the notice by how the request ended.
        const Json reply = result.ok() ? engine::codec::parseJson(result.body).value.value_or(Json()) : Json();
        const auto msg = reply.is_object() ? reply.find("msg") : reply.end();
        if (reply.is_object() && msg != reply.end() && msg->is_string()) {
            hub().addReplyNotice(msg->get<std::string>());
            // A card the service took (code 0): the game server is asked for the order's
            // result at once, as a channel build asks after its payment, so its reply brings
            // the result with the new gold and VIP level.
            const auto code = reply.find("code");
            // The code must be a JSON number: a text "0" shows the message but does not ask for
            // the result.
            if (code != reply.end() && code->is_number_integer() && code->get<long long>() == 0)
                requestUserChargeResult();
        } else if (result.ok() || result.outcome == engine::net::HttpOutcome::HttpStatus || result.timedOut)
            // The card may have been taken by a post whose answer never came or made no sense.
            hub().addSystemNotice(CHARGE_ABNORMAL);
        else
            hub().addSystemNotice(QUERY_FAILED);
    });
    // A post that was never sent does not run its callback, so the loading display has to be ended
    // here.
    if (!sent) {
        Loading::hideLoading();
        hub().addSystemNotice(QUERY_FAILED);
    }
}

// Asks the payment centre for a web page for the stored order and hands its address to onUrl.
// After the returned connection is disconnected onUrl is no longer called, but the loading display
// still ends and a failure is still shown.
engine::core::Connection VipDataManager::requestWebPay(std::function<void(const std::string& url)> onUrl) {
    std::optional<engine::net::Fields> fields = orderFields();
    const std::string& base = PaySettings::payServerUrl();
    if (!fields || base.empty()) {
        hub().addSystemNotice(QUERY_FAILED);
        return {};
    }
    fields->insert(fields->end(), {{"productcaatalog", "1"},
                                   {"identityid", GlobalVars::openId()},
                                   {"identitytype", "2"},
                                   {"currency", "156"},
                                   {"paytype", "1"}});
    auto slot = std::make_shared<engine::core::SlotState>();
    Loading::showLoading();
    const bool sent = post(
        base + "yeepay/toMobilepay.php", *fields,
        [slot, onUrl = std::move(onUrl)](const engine::net::HttpResult& result) {
            Loading::hideLoading();
            const Json reply = result.ok() ? engine::codec::parseJson(result.body).value.value_or(Json()) : Json();
            // Points into reply, so it must not be used beyond this callback.
            const Json* data =
                reply.is_object() && reply.contains("data") && reply["data"].is_object() ? &reply["data"] : nullptr;
            const std::string url = data ? textOf(*data, "url") : std::string();
            // Only a payment page the player may safely be sent to.
            if (url.rfind("https://", 0) != 0 && !PaySettings::isPaymentAddress(url)) {
                hub().addSystemNotice(QUERY_FAILED);
                return;
            }
            if (slot->connected && onUrl) onUrl(url);
        });
    if (!sent) {
        Loading::hideLoading();
        hub().addSystemNotice(QUERY_FAILED);
        return {};
    }
    return engine::core::Connection(slot);
}

// Takes the game server's word on a payment, whichever way it was made. The result must not be
// null. The payment pages are told only whether suc is 1; the notice carries the reason for a
// failure.
void VipDataManager::onUserChargeResult(const std::shared_ptr<net::data::player::ChargeResult>& result) {
    if (windows.closePaymentPages) windows.closePaymentPages(result->suc == 1);
    hub().addSystemNotice(chargeResultText(result->suc));
    Loading::hideLoading();
}

void VipDataManager::onFirstChargeResult(const std::shared_ptr<net::data::player::FirstChargeRes>& res) {
    // Stored before the hook runs, because getChonZhiList reads this state for its first entry.
    // The hook is optional.
    firstChargeRes = res;
    if (windows.resetChongzhi) windows.resetChongzhi();
}

void VipDataManager::onFirstChargeYuanbao(const std::shared_ptr<net::data::player::FirstChargeYuanbaoRes>& res) {
    // With 0 or less there is no granted gold to show, so no window opens. The reply itself must
    // not be null.
    if (res->charge <= 0) return;
    // The first-recharge gold was granted: the items-received window shows it.
    net::data::item::SimpleItemData gold;
    // The id -1 stands for gold here, as it does in the gold line of the first-recharge entry.
    gold.itemid = -1;
    gold.quantity = res->charge;
    openWindow(BagDataManager::GAINED_ITEMS_WINDOW, {gold});
}

void VipDataManager::requestUserChargeResult() {
    if (auto* client = commandClient("charge result")) client->modPlayer().requestUserChargeResult();
}

void VipDataManager::requestFirstChargeYuanbao() {
    if (auto* client = commandClient("first-recharge gold")) client->modPlayer().requestFirstChargeYuanbao();
}

void VipDataManager::requestFirstChargeLibao() {
    if (auto* client = commandClient("first-recharge gift pack")) client->modPlayer().requestFirstChargeLibao();
}

// Sends a gift code to the exchange service. The account field holds the player id here, not the
// account name or open id used by the payment forms. These requests are kept in _cdKeys, apart
// from the payments, and do not use the payment time limit.
void VipDataManager::requestCDKey(const std::string& code) {
    const engine::net::Fields fields = {
        {"account", std::to_string(hub().data().playerId)},
        {"server_id", std::to_string(utils::Constants::Config_Channel)},
        {"code", code},
    };
    const std::uint64_t id = _nextId++;
    _cdKeys.emplace(
        id, croe::loading::URLLoaderManage::instance().httpClient().postForm(
                utils::Constants::Exchange_CDKey_Url(), fields, [this, id](const engine::net::HttpResult& result) {
                    // The entry is removed before the result is handled, so the finished request
                    // is no longer listed whatever the handling opens.
                    _cdKeys.erase(id);
                    onCDKeyResult(result);
                }));
}

// Sorts the answer in steps: a failed request, a known refusal, a gift pack id, and last anything
// else, which is shown with the unknown prefix. A refusal must match the whole reply, and being a
// single digit it can never be taken for an eight-digit pack id.
void VipDataManager::onCDKeyResult(const engine::net::HttpResult& result) {
    if (!result.ok()) {
        hub().addSystemNotice(FAILED_NOTICE);
        return;
    }
    for (const auto& [reply, notice] : REFUSALS)
        if (result.body == reply) {
            hub().addSystemNotice(std::string(notice));
            return;
        }
    if (isGiftPackId(result.body)) {
        openWindow(GIFT_PACK_WINDOW);
        return;
    }
    hub().addSystemNotice(UNKNOWN_PREFIX + croe::GameHandle::replyNoticeText(result.body));
}

}  // namespace client::ui::data
