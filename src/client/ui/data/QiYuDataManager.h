#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace engine::display {
class TextureAtlas;
}  // namespace engine::display
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::net::data::huodong {
class CanBaiItem;
class CanBaiQueryResult;
class CanBaiSignResult;
class ContinuousLoginQueryResult;
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
class XuyuanRes;
class ZhidianGainResult;
class ZhidianQueryResult;
}  // namespace client::net::data::huodong
namespace client::net::data::item {
class SimpleItemData;
}  // namespace client::net::data::item

namespace client::ui::data {

class FudiManager;
class QiYuDataManager;

// The data centre's activity hub model and treasure-land cache.
QiYuDataManager& qiyuData();
FudiManager& fudiManager();

// What the activity hub's model asks of the hub page "04" while it is up: it drops the
// level-prize cell once the ninth prize is taken, and a guidance's cell once it is thanked.
class IQiYuPage {
public:
    virtual ~IQiYuPage() = default;
    // Whether the page is on the stage (a page in the page cache takes nothing).
    virtual bool onStage() const = 0;
    virtual void hideHuoDongPage() = 0;
    virtual void finishedOneZhiDian(int index) = 0;
};

// The model of the activity hub: the ordered running activities of the hub page "04" and of
// the battle-activities page "09", the nine level prizes, a login-streak activity's day rows,
// the replies of the level prizes, the ship maintenance and the master's guidance, and the
// requests of the hub and its welfare cells. It remembers the page last shown on both pages
// and the height every hub cell lays itself out in. One instance for the run.
class QiYuDataManager {
public:
    // Level gates of the lists.
    static constexpr int XUT_ZHAN_LEVEL = 11;
    static constexpr int DRUSKLAIXI_LEVEL = 13;
    static constexpr int XIULIAN_LEVEL = 14;
    static constexpr int TANBAO_LEVEL = 15;
    static constexpr int CAIQUAN_LEVEL = 16;
    static constexpr int KAOROU_LEVEL = 20;
    // The spending rebate is listed while this is 1.
    static constexpr int CONSUME = 1;
    static constexpr int LEVEL_PRIZES = 9;
    // The role id of a master: this plus the guidance row's face (mod 1000000).
    static constexpr int MASTER_ROLE_BASE = 10000000;

    static constexpr const char* GOLD_NOTICE_HEAD = "获得";
    static constexpr const char* GOLD_NOTICE_TAIL = "元宝";
    static constexpr const char* CANBAI_BROKEN_NOTICE = "每日养护，不可中断。";
    static constexpr const char* CANBAI_PLAIN_NOTICE = "连续养护可获得宝物、神秘饰品、高级技能等你拿。";
    static constexpr const char* FOUND_ITEM_TITLE = "哈哈！捡到宝啦！";
    // A thanks the server did not take: the master's guidance stays.
    static constexpr const char* ZHIDIAN_FAILED_NOTICE = "拜谢失败，请稍后再试";

    // The result window of a thanks (its row is in the hub's registration). What a maintenance
    // found opens the unexpected-find windows (WarDataManager's keys), and the login rewards
    // just claimed the items-received window (BagDataManager's).
    static constexpr kit::OpenKey<net::data::huodong::ZhidianGainResult> ZHIDIAN_RESULT_WINDOW{"ZHIDIAN_RESULT_WINDOW"};
    // The souls a prayer brought, opened once the prayer's effect has played.
    static constexpr kit::OpenKey<net::data::huodong::XuyuanRes> XUYUAN_RESULT_WINDOW{"XUYUAN_RESULT_WINDOW"};
    // The faces of the prayer's effect: a role id plus this.
    static constexpr int FACE_BASE = 42000000;

    QiYuDataManager();
    ~QiYuDataManager();
    QiYuDataManager(const QiYuDataManager&) = delete;
    QiYuDataManager& operator=(const QiYuDataManager&) = delete;

    // The height (design pixels) of one hub cell page, set by the hub pages when they lay out.
    static float pageHeight;
    // The page last shown on "04" and on "09".
    int showPage = 0;
    int showFirePage = 0;
    // The rewards of the login-streak day being claimed.
    std::vector<qiyu::LoginReward> loginGains;
    // When the last guidance query reply arrived (the client's clock, milliseconds).
    double zhiDianQueryTime = 0;
    // The prayer-count atlas, kept by the first prayer cell that loads it.
    std::shared_ptr<const engine::display::TextureAtlas> xuyuan_count_atals;
    // The hub page "04" while it exists; the page sets it.
    engine::core::InterfaceRef<IQiYuPage> hubPage;

    // --- lists ---
    // The entries of "04" in display order, from what is stored now.
    std::vector<qiyu::ActivityEntry> getQiYuAcitivities() const;
    // The entries of "09" in display order.
    std::vector<qiyu::ActivityEntry> getFireAcitivities() const;
    // The nine level prizes in level order, claimed by the stored level-prize record.
    std::vector<qiyu::LevelPrizeRow> getLevelPrizeList() const;
    // The day rows of a login-streak activity.
    static std::vector<qiyu::ContinuousLandingRow> getContinuousLandingList(
        const net::data::huodong::ContinuousLoginQueryResult& result,
        std::shared_ptr<const engine::display::TextureAtlas> atlas, int poolId);
    // The role whose souls prayers with a member of this role yield; 0 for none.
    static int getTargeRoleId(int roleId);
    // The gold of a level prize (0 for a level that has none).
    static int prizeGold(int level);
    // The prayers a day a player of that VIP level has: one, and from VIP 3 on the further
    // prayers the level's row allows.
    static int prayerAllowance(int vipLevel);
    // The item a prayer beyond the free one uses (0 without the table).
    static int prayerItemId();

    // --- requests: the hub page's opening queries ---
    void requestZhidianQuery();
    void requestLevelPrizeQuery();
    void requestZhaoCaiQuery();
    // A spin of the fortune slot.
    void requestZhaoCai();
    void requestContinuousLoginQuery();
    // The treasure-land query, asking for the tiers as the treasure-land cache decides.
    void requestFudiQuery();
    void requestKaoRouQuery();
    void requestXiuLianQuery();
    void requestConsumeRebateQuery();
    void requestMonthCardQuery();
    void requestInvitationQuery();

    // --- requests: the welfare cells ---
    void requestGainPrize(int level);
    void requestMealQuery();
    void requestEat();
    void requestCanBaiQuery();
    void requestCanBaiSign();
    // Thanks a master (doubling 1: with the gift boxes).
    void requestZhidianGain(int index, int doubling);
    void requestGainConsumeAmountPrize(int amount);
    void requestBuyMonthCard(int amount);
    void requestGainMonthCardPrize(int amount);
    void requestGainInvPrize(int index);
    // Digs once in a treasure-land tier (1 to 3).
    void requestFudiGain(int fudiId);
    // Sends a crew member into cultivation, then asks for the state at once, so the cell
    // shows the server's time left instead of its provisional second; ends a finished one.
    void requestRoleBiguan(int roleId);
    void requestRoleChuguan();
    // The prayer's state, a prayer, and the member prayed with.
    void requestXuyuanQuery();
    void requestXuyuan();
    void requestChangeRole(int roleId);
    // Claims a login-streak day, keeping its rewards to show once the claim is answered.
    void requestGainForContinuousLogin(const std::string& huoDongId, int day, std::vector<qiyu::LoginReward> gains);

    // --- replies ---
    void onLevelPrizeQueryResult(std::shared_ptr<net::data::huodong::LevelPrizeQueryRes> res);
    void onLevelPrizeGainResult(std::shared_ptr<net::data::huodong::LevelPrizeGainRes> res);
    void onQueryResult(std::shared_ptr<net::data::huodong::ZhidianQueryResult> res);
    void onGainResult(std::shared_ptr<net::data::huodong::ZhidianGainResult> res);
    void onCanBaiQueryResult(std::shared_ptr<net::data::huodong::CanBaiQueryResult> res);
    void onCanBaiSignResult(std::shared_ptr<net::data::huodong::CanBaiSignResult> res);
    // Shows the login rewards being claimed.
    void onLoginGains();
    // A prayer's outcome: plays the prayer's effect over the game, then opens its result
    // window and pushes the stored prayer state again with the new counts. A prayer that comes
    // while one still plays replaces it.
    void onXuyuanResult(std::shared_ptr<net::data::huodong::XuyuanRes> res);

    // The login rewards as item entries (gold -1, silver -2).
    static std::vector<net::data::item::SimpleItemData> gainItems(const std::vector<qiyu::LoginReward>& gains);

private:
    void showXuyuanResult();

    // The prayer that waits for its effect, and the effect that plays it.
    std::shared_ptr<net::data::huodong::XuyuanRes> _xuyuanRes;
    std::unique_ptr<skills::effects::EffectSet> _xuyuanEffect;
};

}  // namespace client::ui::data
