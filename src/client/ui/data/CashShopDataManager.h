#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/data/CashArticle.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"

namespace client::net::data::cashshop {
class BuyItemRes;
class RecruitInfoRes;
class RecruitRes;
}  // namespace client::net::data::cashshop
namespace client::net::data::huodong {
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
}  // namespace client::net::data::huodong

namespace client::ui::data {

// The cash shop's data: recruiting, the recruit cool-downs and article purchases (cash-shop
// module), the VIP gift boxes (level-prize module), and the article lists of the "CashItems"
// table. It keeps no shop data of its own: the cool-downs and the bought boxes live in the data
// centre's store under their UI data keys. The server decides every purchase and recruit; the
// callers check the gold first.
class CashShopDataManager {
public:
    using Json = engine::codec::Json;

    static constexpr const char* DAOJU = "daoju";
    static constexpr const char* LIBAO = "libao";
    static constexpr const char* STORE_PAGE = "06";
    // Shown when the server refuses a VIP gift box.
    static constexpr const char* LIBAO_FAILED_NOTICE = "购买失败";

    // What a purchase brought: an article (its item id) or a VIP gift box (its level, kind
    // LIBAO); the purchase-result window shows it (its row is in the window table).
    struct Bought {
        long long itemId = 0;
        int level = 0;
        std::string kind;
    };
    static constexpr kit::OpenKey<Bought> BUY_RESULT_WINDOW{"BUY_RESULT_WINDOW"};

    CashShopDataManager();
    ~CashShopDataManager() = default;
    CashShopDataManager(const CashShopDataManager&) = delete;
    CashShopDataManager& operator=(const CashShopDataManager&) = delete;

    void requestRoleRecruit(int type);
    void requestRecruitCooldown();
    // Nothing is sent for a count of 0 or less. Without showResult (a screen that buys for its
    // own quick buy and shows the outcome itself) the reply opens no result window. The reply
    // names its article, and the last purchase sent of an article decides for its reply.
    void requestBuyItem(int sn, int count, bool showResult = true);
    // Buys `count` of the props shelf's article for that item. Nothing is sent when the shelf
    // has no row for it, the row has no serial, or the gold check for one unit at the list price
    // fails (the check opens the recharge prompt itself). True when the purchase was sent.
    bool buyArticle(long long itemid, int count, bool showResult = true);
    void requestVipLibaoQuery();
    void requestBuyVipLibao(int level);

    void onRecruitCooldown(std::shared_ptr<net::data::cashshop::RecruitInfoRes> res);
    void onRoleRecruit(std::shared_ptr<net::data::cashshop::RecruitRes> res);
    void onBuyItem(std::shared_ptr<net::data::cashshop::BuyItemRes> res);
    void onQueryVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> res);
    // A bought box joins the stored bought levels and shows its result; a refused one shows a
    // failure notice and changes nothing.
    void onBuyVipLibaoResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> res);

    // The article of the first row of the sheet with that item id, on sale or not; none when no
    // row matches or the sheet is missing.
    static std::optional<CashArticle> getCashItem(long long itemid, const std::string& kind = DAOJU);
    // The on-sale articles of the sheet in key order. Gems are left out while the gem switch is
    // off.
    static std::vector<CashArticle> getCashItems(const std::string& kind);
    // The gift boxes the gift-box tab offers: on sale, not bought, and below the player's VIP
    // level plus 4.
    static std::vector<CashArticle> getLiBaoItems();
    // The rows of a sheet for keys 0, 1, 2 ... up to the first missing key.
    static std::vector<::client::common::dat::CashItemRow> sheetRows(const std::string& kind);
    // The article of a row: the name, description and VIP level of the item it sells (a gem's
    // from its gem row); empty texts and level 0 without the item's row.
    static CashArticle article(const ::client::common::dat::CashItemRow& row);

private:
    // Whether the last purchase sent of an article (by its serial) asked for the result window.
    std::map<int, bool> _showResultOf;
};

}  // namespace client::ui::data
