#include "devserver/PaymentService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/AccountService.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/Secrets.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/Recharge.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using world::GameWorld;
using world::Player;

constexpr int APPID = 7;
constexpr double TIME_WINDOW_S = 300;
constexpr int CODE_WRONG_PASSWORD = 6, CODE_INVALID = 2, CODE_USED = 3;

// The card kinds the payment server takes, with their face values in yuan.
struct CardKind {
    const char* code;
    std::initializer_list<int> values;
};
const CardKind CARD_KINDS[] = {
    {"SZX", {10, 20, 30, 50, 100, 300, 500}},
    {"UNICOM", {20, 30, 50, 100, 300, 500}},
    {"TELECOM", {20, 30, 50, 100}},
    {"QQCARD", {10, 15, 20, 30, 60, 100, 200}},
    {"SNDACARD", {10, 30, 100, 350, 1000}},
    {"NETEASE", {10, 15, 20, 30, 50}},
    {"SOHU", {10, 15, 30, 40, 100}},
    {"ZHENGTU", {10, 30, 50, 100, 300, 500}},
    {"WANMEI", {15, 30, 50, 100}},
    {"JUNNET", {10, 30, 50, 100}},
};

// What the service keeps beside the orders (which the world keeps with their players): the
// signatures and card numbers already used, as keyed digests, never the values.
struct State {
    std::shared_ptr<GameWorld> world;
    std::shared_ptr<AccountStore> accounts;
    std::string key;
    std::mutex mutex;
    std::set<std::string> usedSignatures;
    std::set<std::string> usedCards;
};

Reply text(std::string body) { return Reply{200, std::move(body), "text/html; charset=utf-8", {}}; }
Reply json(const Json& body) { return text(body.dump()); }
Reply refusal(int code, const char* msg) { return json({{"code", code}, {"msg", msg}}); }

bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of at most `digits` decimal digits, and nothing else: no sign, blank, hex.
std::optional<long long> wholeNumber(const std::string& text, std::size_t digits) {
    if (text.empty() || text.size() > digits || !allDigits(text)) return std::nullopt;
    return std::stoll(text);
}

// The charge's time as the client writes it: seconds since 1970, optionally with a fraction
// ("1700000000.25"). Nothing else: no sign, blank, exponent, hex, "nan" or "inf".
std::optional<double> chargeTime(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 12 || !allDigits(whole) || !allDigits(fraction) ||
        (point != std::string::npos && fraction.empty()))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

bool isCardText(const std::string& text) {
    return text.size() >= 6 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Reply openOrder(State& state, const RecordedRequest& r) {
    // A tier price in yuan; anything else (0, "0.00", "-0", 4294967302, " 30") is no tier.
    const std::optional<long long> value = wholeNumber(r.formValue("value"), 7);
    Json order = {{"err", 1}, {"msg", "角色不存在"}};
    state.world->withAccountPlayer(r.formValue("account"), [&](GameWorld& world, Player& player) {
        const std::optional<std::string> serial =
            value ? world::openOrder(world, player, static_cast<int>(*value)) : std::nullopt;
        if (!serial) {
            order = {{"err", 2}, {"msg", "无此充值档位"}};
            return;
        }
        order = {{"CooOrderSerial", *serial},
                 {"productPrice", *value},
                 {"productName", std::to_string(*value * 10) + "元宝"},
                 {"payDescription", "充值" + std::to_string(*value) + "元"},
                 {"roleId", player.playerId},
                 {"roleName", player.record.value("name", std::string())},
                 {"lehuibi", player.record.value("lehuibi", 0)}};
    });
    return json(order);
}

Reply directRecharge(State& state, const RecordedRequest& r) {
    const std::string account = r.formValue("account"), serverId = r.formValue("server_id");
    const std::string amountText = r.formValue("amount"), time = r.formValue("time");
    const std::string expected = Secrets::md5Hex(account + serverId + amountText + time + state.key);
    if (!Secrets::sameText(expected, r.formValue("md5"))) return text("sign error");
    const std::optional<double> sent = chargeTime(time);
    if (!sent || std::fabs(nowSeconds() - *sent) > TIME_WINDOW_S) return text("time error");
    {
        std::lock_guard lock(state.mutex);
        if (!state.usedSignatures.insert(expected).second) return text("used");
    }
    const std::optional<long long> amount = wholeNumber(amountText, 7);
    const auto tier = amount ? world::rechargeTier(static_cast<int>(*amount)) : std::nullopt;
    const std::optional<std::string> openId = state.accounts->openIdOf(account);
    if (!tier || !openId) return text("no such tier or account");
    std::string outcome = "no player";
    state.world->withAccountPlayer(*openId, [&](GameWorld& world, Player& player) {
        const int balance = player.record.value("lehuibi", 0);
        if (balance < *amount) {
            outcome = "balance";
            return;
        }
        player.record["lehuibi"] = balance - static_cast<int>(*amount);
        world::creditRecharge(world, player, tier->first, tier->second);
        outcome = "OK";
    });
    return text(outcome);
}

// Whether a payment form names an open order of its own account and matches it: the account
// (username), the app, the role and the amount in fen. Runs under the world's lock.
const char* formMismatch(const Player& player, const Json& order, const RecordedRequest& r) {
    if (r.formValue("appid") != std::to_string(APPID) || r.formValue("roleid") != std::to_string(player.playerId) ||
        r.formValue("amount") != std::to_string(static_cast<long long>(order.value("price", 0)) * 100))
        return "订单信息有误";
    if (order.value("paid", false)) return "订单已支付";
    return nullptr;
}

// Runs fn under the world's lock on the player of the account (the form's username) who holds
// the order the form names (extrainfo); false when no player of the account holds it.
bool withFormOrder(State& state, const RecordedRequest& r, const std::function<void(GameWorld&, Player&)>& fn) {
    const std::optional<std::string> openId = state.accounts->openIdOf(r.formValue("username"));
    const std::string serial = r.formValue("extrainfo");
    if (!openId || serial.empty()) return false;
    return state.world->withPlayerWhere(
        [&](const Player& p) { return p.openId == *openId && world::orderOf(p, serial); }, fn);
}

// A prepaid card for an order: the whole decision (the order still open, the card not used)
// is one step under the world's lock, so of cards posted at once for one order one pays it and
// the others are refused without being taken. A card pays what it is worth (its face value),
// whatever the order's tier.
Reply cardPayment(State& state, const RecordedRequest& r) {
    const CardKind* kind = nullptr;
    for (const CardKind& k : CARD_KINDS)
        if (r.formValue("cardtype") == k.code) kind = &k;
    const std::optional<long long> face = wholeNumber(r.formValue("cardamount"), 4);
    const std::string card = r.formValue("cardno"), password = r.formValue("cardpwd");
    const char* refused = "订单不存在";
    int code = 1;
    const bool found = withFormOrder(state, r, [&](GameWorld& world, Player& player) {
        const std::string serial = r.formValue("extrainfo");
        const Json* order = world::orderOf(player, serial);
        refused = order ? formMismatch(player, *order, r) : "订单不存在";
        if (refused) return;
        if (!kind || !face || std::find(kind->values.begin(), kind->values.end(), *face) == kind->values.end()) {
            refused = "充值卡面额有误";
            return;
        }
        if (!isCardText(card) || !isCardText(password)) {
            refused = "序列号或密码长度错误";
            return;
        }
        if (password == "111111") {
            code = CODE_WRONG_PASSWORD;
        } else if (card.rfind("0000", 0) == 0) {
            code = CODE_INVALID;
        } else {
            std::lock_guard lock(state.mutex);
            if (!state.usedCards.insert(Secrets::hmac(state.key, card)).second) code = CODE_USED;
        }
        if (code == 1)
            world::payOrderWith(world, player, serial, static_cast<int>(*face));
        else
            world::tellChargeResult(world, player, code, 0, serial);
    });
    if (!found || refused) return refusal(1, found ? refused : "订单不存在");
    return refusal(0, "充值卡已提交，请稍候查看充值结果");
}

std::string hostOf(const RecordedRequest& r) {
    const std::string host = r.header("Host");
    return host.empty() ? "127.0.0.1" : host;
}

Reply webPayment(State& state, const RecordedRequest& r) {
    const char* refused = "订单不存在";
    const bool found = withFormOrder(state, r, [&](GameWorld&, Player& player) {
        const Json* order = world::orderOf(player, r.formValue("extrainfo"));
        refused = order ? formMismatch(player, *order, r) : "订单不存在";
    });
    if (!found || refused) return refusal(1, found ? refused : "订单不存在");
    const std::string url =
        "http://" + hostOf(r) + PAY_BASE + "yeepay/mobilepay.html?order=" + r.formValue("extrainfo");
    return json({{"code", 0}, {"data", {{"url", url}}}});
}

// The bank's page of the web payment: opening it pays the order.
Reply webPage(State& state, const RecordedRequest& r) {
    const std::string serial = r.queryValue("order");
    bool paid = false;
    if (!serial.empty())
        state.world->withPlayerWhere(
            [&](const Player& p) { return world::orderOf(p, serial) != nullptr; },
            [&](GameWorld& world, Player& player) { paid = world::payOrder(world, player, serial); });
    return text(std::string("<html><body><p>") + (paid ? "开发支付：订单已支付。" : "开发支付：订单不存在或已支付。") +
                "</p></body></html>");
}

// A channel's payment server tells the game server that an order is paid: the order's serial,
// the amount paid in fen and md5(serial + amount + key). The order is credited once.
Reply channelNotice(State& state, const RecordedRequest& r) {
    const std::string serial = r.formValue("order"), amount = r.formValue("amount");
    if (serial.empty() || !Secrets::sameText(Secrets::md5Hex(serial + amount + state.key), r.formValue("sign")))
        return text("sign error");
    std::string outcome = "no such order";
    state.world->withPlayerWhere(
        [&](const Player& p) { return world::orderOf(p, serial) != nullptr; },
        [&](GameWorld& world, Player& player) {
            const Json* order = world::orderOf(player, serial);
            if (!order || amount != std::to_string(static_cast<long long>(order->value("price", 0)) * 100)) {
                outcome = "amount error";
                return;
            }
            outcome = world::payOrder(world, player, serial) ? "OK" : "paid";
        });
    return text(outcome);
}

}  // namespace

void registerPaymentService(DevServer& server, std::shared_ptr<world::GameWorld> world,
                            std::shared_ptr<AccountStore> accounts, std::string signKey) {
    auto state = std::make_shared<State>();
    state->world = std::move(world);
    state->accounts = std::move(accounts);
    state->key = std::move(signKey);
    const std::string account = ACCOUNT_BASE, pay = PAY_BASE;
    server.setHandler(account + "get_money.php", [state](const RecordedRequest& r) { return openOrder(*state, r); });
    server.setHandler(account + "charge.php", [state](const RecordedRequest& r) { return directRecharge(*state, r); });
    server.setHandler(pay + "yeepay/cardPayRequest.php",
                      [state](const RecordedRequest& r) { return cardPayment(*state, r); });
    server.setHandler(pay + "yeepay/toMobilepay.php",
                      [state](const RecordedRequest& r) { return webPayment(*state, r); });
    server.setHandler(pay + "yeepay/mobilepay.html", [state](const RecordedRequest& r) { return webPage(*state, r); });
    server.setHandler(pay + "notify.php", [state](const RecordedRequest& r) { return channelNotice(*state, r); });
}

}  // namespace devserver
