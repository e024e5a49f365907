#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/dataCenter/Hook.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"
#include "engine/core/Connection.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {
struct HttpResult;
}  // namespace engine::net
namespace client::common::dat {
class VipRow;
}  // namespace client::common::dat

namespace client::net::data::player {
class ChargeResult;
class FirstChargeRes;
class FirstChargeYuanbaoRes;
}  // namespace client::net::data::player

namespace client::ui::data {

// The recharge and VIP manager: the VIP table's questions, the recharge list, the
// first-recharge state, and the calls of paying (the order query, the signed direct recharge,
// the prepaid card and the bank web payment) and of the gift code.
//
// Every payment post goes to an https address (or, by the explicit development setting, to
// the local server on 127.0.0.1), has a time-out of its own and is never sent again. No field
// of a payment post (account, time, signature, card, order serial) reaches a trace, a log or
// an error report: the posts go straight to the HTTP client, not through the command queue,
// and the card data lives only in the post.
class VipDataManager {
public:
    using Json = engine::codec::Json;

    static constexpr int libao_first = 23000015;
    static constexpr int VIP_ROWS_MAX = 19;
    static constexpr int APP_STORE_FLAG = 1003;
    static constexpr int DEFAULT_APPID = 7;
    static constexpr std::chrono::milliseconds PAY_TIMEOUT{30000};

    static constexpr const char* FAILED_NOTICE = "兑换失败";
    static constexpr const char* UNKNOWN_PREFIX = "领取物品未知:";
    static constexpr int GIFT_PACK_KIND = 23;
    static constexpr const char* QUERY_FAILED = "很抱歉，查询失败！";
    static constexpr const char* CHARGE_FAILED = "很抱歉，充值失败！";
    static constexpr const char* CHARGE_ABNORMAL = "充值异常";
    static constexpr const char* CHARGE_SUCCESS_NOTICE = "充值成功，若到账延迟，您多体谅噢~";
    static constexpr const char* DEFAULT_FIRST_CASH = "元宝翻倍";

    // A payment's alert (its text): one at a time, a new one replaces the last.
    static constexpr kit::OpenKey<std::string> PAY_ALERT_WINDOW{"PAY_ALERT_WINDOW"};
    // A redeemed gift pack's confirmation, in place of every other open window.
    static constexpr kit::OpenKey<kit::NoRecord> GIFT_PACK_WINDOW{"GIFT_PACK_WINDOW"};

    // One gift of the first-recharge entry.
    struct Gift {
        int itemid = 0;  // -1 gold, -2 silver, otherwise an item id
        int quantity = 0;
        std::string name;
        bool operator==(const Gift&) const = default;
    };
    // One entry of the recharge list: the first-recharge entry ("first", "getyuanbao",
    // "getlibao") with its gifts, or a tier ("chongzhi").
    struct ChongZhiEntry {
        std::string type;
        std::vector<Gift> items;
        int value = 0;     // the price in yuan
        int yuanbao = 0;   // the gold bought
        int zengsong = 0;  // the bonus gold
        int index = 0;     // the position among the tiers, from 0
        bool isTier() const { return type == "chongzhi"; }
    };
    using Entry = std::shared_ptr<const ChongZhiEntry>;
    // The continuation of an order query, with the price asked for.
    using QueryCallback = std::function<void(int value)>;

    VipDataManager();
    ~VipDataManager();
    VipDataManager(const VipDataManager&) = delete;
    VipDataManager& operator=(const VipDataManager&) = delete;

    bool isVipLiBao(int itemid) const;
    // The rows of "Vip"/"vip" under 1, 2, 3 ... up to the first missing key, at most 19.
    std::vector<::client::common::dat::VipRow> getVipContent() const;
    int vip() const;
    // A fresh recharge list: the first-recharge entry (when due) and the tiers, richest first.
    // Replaces chongzhiObjectArr and may replace the first-recharge caption.
    std::vector<Entry> getChonZhiList();
    // True when the entry is the richest tier of the last list built.
    bool isFirstTier(const Entry& entry) const;

    // The order query for the price. On the own channel the order is kept and the callback is
    // called while the returned connection is held; on a channel build the order goes to the
    // channel's payment.
    [[nodiscard]] engine::core::Connection requestQueryPlatformBi(QueryCallback callBack, int value = 0);
    // The signed direct recharge of the price from the platform-coin balance.
    void requestChongZhi(int value, int zengsong);
    // The prepaid-card payment of the kept order.
    void requestYiBaoChongZhi(int card_amount, const std::string& card_num, const std::string& card_pass,
                              const std::string& method);
    // The bank web payment of the kept order: the payment address comes back to the callback
    // while the returned connection is held.
    [[nodiscard]] engine::core::Connection requestWebPay(std::function<void(const std::string& url)> onUrl);
    // Posts the code to the account service with the player's id and the server's channel.
    // Each call is one redemption; replies are handled in the order they arrive.
    void requestCDKey(const std::string& code);
    std::size_t pendingCDKeys() const { return _cdKeys.size(); }
    // Payment posts in flight.
    std::size_t pendingPayments() const { return _posts.size(); }

    // The outcome of the last payment order (its serial is the login's), after a channel
    // payment finished; nothing before a server is entered.
    void requestUserChargeResult();
    // Claims the first-recharge gold, or the first-recharge gift pack.
    void requestFirstChargeYuanbao();
    void requestFirstChargeLibao();

    void onUserChargeResult(const std::shared_ptr<net::data::player::ChargeResult>& result);
    void onFirstChargeResult(const std::shared_ptr<net::data::player::FirstChargeRes>& res);
    void onFirstChargeYuanbao(const std::shared_ptr<net::data::player::FirstChargeYuanbaoRes>& res);

    // The text of a charge result code.
    static std::string chargeResultText(int suc);
    // Seconds since 1970 with the milliseconds as a fraction, trailing zeros dropped.
    static std::string timeText(std::int64_t msSinceEpoch);
    // A price in yuan (a number or a decimal text) in fen, rounded half up at the fen; none for
    // anything that is not a non-negative decimal number.
    static std::optional<long long> fenOf(const Json& price);
    // The direct recharge's form: the four fields and their signature; none without a key.
    static std::optional<engine::net::Fields> chargeForm(const std::string& account, const std::string& serverId,
                                                         const std::string& amount, const std::string& time);
    // The wall clock the direct recharge's time is taken from (ms since 1970); tests set one.
    static void setWallClock(std::function<std::int64_t()> clock);
    // The transport time-out of every payment post (PAY_TIMEOUT unless a test sets another).
    static void setPayTimeout(std::chrono::milliseconds timeout);

    // What the manager asks of the recharge screens; each unset does nothing (the unset-hook
    // check reads `list`).
    struct Windows {
        game::dataCenter::HookList list;
        // A charge result came: the card pages close, and on success the payment centres too.
        game::dataCenter::Hook<void(bool success)> closePaymentPages{list, "closePaymentPages"};
        // A new first-recharge state: the open recharge window rebuilds its rows.
        game::dataCenter::Hook<void()> resetChongzhi{list, "resetChongzhi"};
    };
    Windows windows;

    std::shared_ptr<net::data::player::FirstChargeRes> firstChargeRes;
    std::vector<Entry> chongzhiObjectArr;
    // The last order of the own channel, with `amount` added; null until the first.
    std::shared_ptr<Json> chongzhiData;

private:
    // Sends one payment post; false (nothing sent) when the address may not take payments.
    bool post(const std::string& url, const engine::net::Fields& fields,
              std::function<void(const engine::net::HttpResult&)> onResult);
    // The fields of the kept order that the card and web payments send, or none without a
    // usable order.
    std::optional<engine::net::Fields> orderFields() const;
    void onCDKeyResult(const engine::net::HttpResult& result);
    void onOrder(const engine::net::HttpResult& result, int value, const std::shared_ptr<engine::core::SlotState>& slot,
                 const QueryCallback& callBack);

    std::uint64_t _nextId = 0;
    std::map<std::uint64_t, engine::net::HttpRequest> _cdKeys;  // the redemptions in flight
    std::map<std::uint64_t, engine::net::HttpRequest> _posts;   // the payment posts in flight
};

}  // namespace client::ui::data
