#include "devserver/PaymentService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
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

struct State {
    std::shared_ptr<GameWorld> world;
    std::shared_ptr<AccountStore> accounts;
    std::string key;
    std::mutex mutex;
    std::set<std::string> usedSignatures;
    std::set<std::string> usedCards;            // keyed digests of the card numbers, never the numbers
    std::map<std::string, std::string> owners;  // order serial -> open id
};

Reply text(std::string body) { return Reply{200, std::move(body), "text/html; charset=utf-8", {}}; }
Reply json(const Json& body) { return text(body.dump()); }
Reply refusal(int code, const char* msg) { return json({{"code", code}, {"msg", msg}}); }

std::optional<long long> number(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isCardText(const std::string& text) {
    return text.size() >= 6 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Reply openOrder(State& state, const RecordedRequest& r) {
    const std::optional<long long> value = number(r.formValue("value"));
    Json order = {{"err", 1}, {"msg", "角色不存在"}};
    const std::string openId = r.formValue("account");
    state.world->withAccountPlayer(openId, [&](GameWorld&, Player& player) {
        const std::optional<std::string> serial =
            value ? world::openOrder(player, static_cast<int>(*value)) : std::nullopt;
        if (!serial) {
            order = {{"err", 2}, {"msg", "无此充值档位"}};
            return;
        }
        {
            std::lock_guard lock(state.mutex);
            state.owners[*serial] = openId;
        }
        order = {{"CooOrderSerial", *serial},
                 {"productPrice", *value},
                 {"productName", std::to_string(*value * 10) + "元宝"},
                 {"payDescription", "充值" + std::to_string(*value) + "元"},
                 {"roleId", player.playerId},
                 {"roleName", player.record.value("name", std::string())}};
    });
    return json(order);
}

Reply directRecharge(State& state, const RecordedRequest& r) {
    const std::string account = r.formValue("account"), serverId = r.formValue("server_id");
    const std::string amountText = r.formValue("amount"), time = r.formValue("time");
    const std::string expected = Secrets::md5Hex(account + serverId + amountText + time + state.key);
    if (!Secrets::sameText(expected, r.formValue("md5"))) return text("sign error");
    char* end = nullptr;
    const double sent = std::strtod(time.c_str(), &end);
    if (time.empty() || *end != '\0' || std::fabs(nowSeconds() - sent) > TIME_WINDOW_S) return text("time error");
    {
        std::lock_guard lock(state.mutex);
        if (!state.usedSignatures.insert(expected).second) return text("used");
    }
    const std::optional<long long> amount = number(amountText);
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
        player.record["lehuibi"] = balance - *amount;
        world::creditRecharge(world, player, tier->first, tier->second);
        outcome = "OK";
    });
    return text(outcome);
}

// The open order a payment form names, checked against the form; its owner's open id.
std::optional<std::string> orderOwner(State& state, const RecordedRequest& r, const char*& why) {
    const std::string serial = r.formValue("extrainfo");
    std::string owner;
    {
        std::lock_guard lock(state.mutex);
        const auto it = state.owners.find(serial);
        if (it != state.owners.end()) owner = it->second;
    }
    const std::optional<std::string> account = state.accounts->openIdOf(r.formValue("username"));
    why = "订单不存在";
    if (owner.empty() || !account || *account != owner || r.formValue("appid") != std::to_string(APPID))
        return std::nullopt;
    bool matches = false;
    state.world->withAccountPlayer(owner, [&](GameWorld&, Player& player) {
        const Json* order = world::findOrder(player, serial);
        matches = order && !order->value("paid", false) &&
                  r.formValue("amount") == std::to_string(order->value("price", 0) * 100) &&
                  r.formValue("roleid") == std::to_string(player.playerId);
    });
    if (!matches) {
        why = "订单信息有误";
        return std::nullopt;
    }
    return owner;
}

Reply cardPayment(State& state, const RecordedRequest& r) {
    const char* why = "";
    const std::optional<std::string> owner = orderOwner(state, r, why);
    if (!owner) return refusal(1, why);
    const CardKind* kind = nullptr;
    for (const CardKind& k : CARD_KINDS)
        if (r.formValue("cardtype") == k.code) kind = &k;
    const std::optional<long long> face = number(r.formValue("cardamount"));
    if (!kind || !face || std::find(kind->values.begin(), kind->values.end(), *face) == kind->values.end())
        return refusal(1, "充值卡面额有误");
    const std::string card = r.formValue("cardno"), password = r.formValue("cardpwd");
    if (!isCardText(card) || !isCardText(password)) return refusal(1, "序列号或密码长度错误");
    int code = 1;
    if (password == "111111") {
        code = CODE_WRONG_PASSWORD;
    } else if (card.rfind("0000", 0) == 0) {
        code = CODE_INVALID;
    } else {
        std::lock_guard lock(state.mutex);
        if (!state.usedCards.insert(Secrets::hmac(state.key, card)).second) code = CODE_USED;
    }
    const std::string serial = r.formValue("extrainfo");
    state.world->withAccountPlayer(*owner, [&](GameWorld& world, Player& player) {
        if (code == 1)
            world::payOrder(world, player, serial);
        else
            world.push(player, world::chargeResultPacket(player, code, 0, serial));
    });
    return refusal(0, "充值卡已提交，请稍候查看充值结果");
}

std::string hostOf(const RecordedRequest& r) {
    const std::string host = r.header("Host");
    return host.empty() ? "127.0.0.1" : host;
}

Reply webPayment(State& state, const RecordedRequest& r) {
    const char* why = "";
    if (!orderOwner(state, r, why)) return refusal(1, why);
    const std::string url =
        "http://" + hostOf(r) + PAY_BASE + "yeepay/mobilepay.html?order=" + r.formValue("extrainfo");
    return json({{"code", 0}, {"data", {{"url", url}}}});
}

// The bank's page of the web payment: opening it pays the order.
Reply webPage(State& state, const RecordedRequest& r) {
    const std::string serial = r.queryValue("order");
    std::string owner;
    {
        std::lock_guard lock(state.mutex);
        const auto it = state.owners.find(serial);
        if (it != state.owners.end()) owner = it->second;
    }
    bool paid = false;
    if (!owner.empty())
        state.world->withAccountPlayer(
            owner, [&](GameWorld& world, Player& player) { paid = world::payOrder(world, player, serial); });
    return text(std::string("<html><body><p>") + (paid ? "开发支付：订单已支付。" : "开发支付：订单不存在或已支付。") +
                "</p></body></html>");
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
}

}  // namespace devserver
