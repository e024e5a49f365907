#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/common/dat/rows/ExpRows.h"
#include "client/croe/UiData.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/UiKey.h"
#include "client/game/dataCenter/Hook.h"
#include "client/game/dataCenter/UIListRankData.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/HeldCallback.h"
#include "engine/codec/Json.h"
#include "engine/core/Connection.h"

namespace client::croe {
class GameHandle;
}  // namespace client::croe
namespace engine::display {
class TextureAtlas;
}  // namespace engine::display
namespace client::net::data::fight {
class FightReport;
}  // namespace client::net::data::fight
namespace client::net::data::message {
class MessageChat;
}  // namespace client::net::data::message
namespace client::ui::data {
class FBDataManager;
class FightDataManager;
class PkDataManager;
class WarDataManager;
}  // namespace client::ui::data
namespace client::net::data::player {
class PlayerData;
class RoleBiguanRes;
class TiliRecoverRes;
}  // namespace client::net::data::player
namespace client::ui::data::crew {
struct FishingPick;
}  // namespace client::ui::data::crew
namespace client::ui::data {
class InfoPopDataManager;
}  // namespace client::ui::data
namespace client::net::data::quest {
class BuyTiliRes;
}  // namespace client::net::data::quest
namespace client::ui::data {
class NoticeDataManager;
}  // namespace client::ui::data

namespace client::ui::data {
class BagDataManager;
class CanJuanDataManager;
class CashShopDataManager;
class EquipDataManager;
class SkillDataManager;
class InfoPopDataManager;
class RenDaoManager;
class RoleDataManger;
class TeamDataManager;
class XinFaDataManager;
class VipDataManager;
}  // namespace client::ui::data
namespace client::ui::displays::baoshi {
class GemStoneDataManger;
}  // namespace client::ui::displays::baoshi
namespace client::net::data::spirit {
class SpiritData;
}  // namespace client::net::data::spirit
namespace client::net::data::equip {
class MergeStoneRes;
}  // namespace client::net::data::equip
namespace client::game {
class IPlayerCreateFlow;
}  // namespace client::game

namespace client::net::client::listeners {
class IBattleListener;
}  // namespace client::net::client::listeners
namespace client::net::data::huodong {
class CaiQuanDoResult;
class CaiQuanQueryReuslt;
class XuyuanRes;
}  // namespace client::net::data::huodong
namespace client::net::data::worldboss {
class WorldBossFightPrize;
class WorldBossPaiHang;
class WorldBossPaihangPrize;
class WorldBossSummary;
}  // namespace client::net::data::worldboss

namespace client::game::dataCenter {

// The client-side state of the game: the player record and the static row of the player's
// level, a few identities, the list sort settings, and the store of the last value pushed
// under each UI data key. The older features' data managers are fields; the others are added by
// their features and reached by manager<M>(); the record's calls into features go through hooks.
class DataCenter {
public:
    using Json = engine::codec::Json;
    using Window = std::unique_ptr<ui::components::VJBaseControl>;

    // The hook lists of the data centre and its managers, for the unset-hook check.
    std::vector<const HookList*> hookLists() const;

    // What the player record's changes and the screens ask of features outside the data centre.
    // The composition of the game (src/client/compose) sets each one, or the hook names the
    // feature it waits for; its caller skips an unset one. The unset-hook check reads `list`.
    struct FeatureHooks {
        HookList list;
        // The count pictures ("yi", "wu", "shi") the prayer cell registers for the prayer effect.
        Hook<std::shared_ptr<const engine::display::TextureAtlas>()> xuyuanCountAtlas{list, "xuyuanCountAtlas"};
        // The daily announcement window, when it is due for the player's level.
        Hook<void(bool force, int level)> openNoticePopWindow{list, "openNoticePopWindow"};
        // Where a fight's playback leads on to another feature: the world boss's pending prize
        // and the fragment robbery's result.
        Hook<void()> showDruskPrizeNow{list, "showDruskPrizeNow"};
        Hook<void()> onRobberyFightOver{list, "onRobberyFightOver"};
        // Leaving a blood-battle fight's result: the blood battle asks for its next step and, after
        // a win, goes back to its page.
        Hook<void(bool win)> onBattleTowerEnd{list, "onBattleTowerEnd"};
        // The tutorial reads its progress once the user data has arrived.
        Hook<void()> onGuideUserData{list, "onGuideUserData"};
        // The tutorial starts for a crew just created.
        Hook<void()> onPlayerCreated{list, "onPlayerCreated"};
        // The marquee shows a public notice line.
        Hook<void(std::shared_ptr<net::data::message::MessageChat>)> onMessagePubNotice{list, "onMessagePubNotice"};
        // One shell changed: the shells' manager patches its stored panel data and line-up,
        // without a delivery to the screens.
        Hook<void(std::shared_ptr<net::data::spirit::SpiritData>)> onUpdateSpiritInfo{list, "onUpdateSpiritInfo"};
        // A gem merge was answered: the gem rules hand it to the merge window they opened last,
        // if it is still open.
        Hook<void(const net::data::equip::MergeStoneRes&)> onMergeStoneRes{list, "onMergeStoneRes"};
        // The crew pick-and-use window's pick for the activities page, taken only while that
        // page is on stage: the member going into cultivation ("xiulianSelectRole": its cell
        // shows it in cultivation and starts it), and the member going fishing ("kaorouDianCan":
        // the fishing data keeps it as its chosen member and its cell shows the bait page).
        // Each answers whether the page was there to take it; unset, nothing takes it. The
        // page sets them when it comes on stage and keeps the connections in its subscriptions,
        // so neither outlives it.
        engine::core::HeldCallback<std::function<bool(std::shared_ptr<net::data::player::RoleBiguanRes>)>>
            xiulianSelectRole;
        engine::core::HeldCallback<std::function<bool(const ui::data::crew::FishingPick&)>> kaorouDianCan;
        // Whether a blood-battle fight was just left (the activity hub then comes back from the
        // page cache without its queries); clears that mark.
        Hook<bool()> takeXueZhanInBattle{list, "takeXueZhanInBattle"};
        // The blood battle's manager: it takes every blood-battle reply by its operation of the
        // listener's name.
        Hook<net::client::listeners::IBattleListener*()> xueZhanData{list, "xueZhanData"};
        // The stakes game's manager takes its offers and the outcome of a game.
        Hook<void(std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt>)> caiQuanOnUpdateQueryResult{
            list, "caiQuanOnUpdateQueryResult"};
        Hook<void(std::shared_ptr<net::data::huodong::CaiQuanDoResult>)> caiQuanOnCaiQuanResult{
            list, "caiQuanOnCaiQuanResult"};
        // The hub's model plays a prayer's effect, shows its result and counts the prayers again.
        Hook<void(std::shared_ptr<net::data::huodong::XuyuanRes>)> qiyuOnXuyuanResult{list, "qiyuOnXuyuanResult"};
        // The world boss's manager: the ranking it keeps and opens, and its prizes: an attack's
        // prize held until the fight's playback ends, the ranking prize and the summary shown at
        // once (which end the player's fight).
        Hook<void(std::shared_ptr<net::data::worldboss::WorldBossPaiHang>)> druskOnPaiHang{list, "druskOnPaiHang"};
        Hook<void(std::shared_ptr<net::data::worldboss::WorldBossFightPrize>)> druskShowFightPrize{
            list, "druskShowFightPrize"};
        Hook<void(std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize>)> druskShowPaihangPrize{
            list, "druskShowPaihangPrize"};
        Hook<void(std::shared_ptr<net::data::worldboss::WorldBossSummary>)> druskShowSummary{list, "druskShowSummary"};
        // Whether the home screen is on the main board (a guild line arriving there is marked).
        Hook<bool()> homeOnStage{list, "homeOnStage"};
    };

    // The windows the data centre opens (their rows are in the window table): the level-up
    // window, queued with the delayed pop-ups, and the prompts of checkYuanBaoEnough and
    // openChongZhiWindow.
    static constexpr ui::kit::OpenKey<int> LEVEL_UP_WINDOW{"LEVEL_UP_WINDOW"};
    static constexpr ui::kit::OpenKey<ui::kit::NoRecord> YUANBAO_NOTICE_WINDOW{"YUANBAO_NOTICE_WINDOW"};
    static constexpr ui::kit::OpenKey<ui::kit::NoRecord> CHONGZHI_CONFIRM_WINDOW{"CHONGZHI_CONFIRM_WINDOW"};
    static constexpr ui::kit::OpenKey<ui::kit::NoRecord> CHONGZHI_WINDOW{"CHONGZHI_WINDOW"};

    static constexpr int CZYL_QUERY_LEVEL = 5;
    static constexpr const char* PAY_CLOSED_NOTICE = "暂未开放敬请期待";

    DataCenter();
    ~DataCenter();
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;

    FeatureHooks hooks;
    // The item bag and the owned counts.
    const std::unique_ptr<ui::data::BagDataManager> bagData;
    // The top bar's recovery query and the information window it opens.
    std::unique_ptr<ui::data::InfoPopDataManager> infoPopData;

    // Keeps the hub and makes every UI data key registration of the screens that exist.
    void initClientData(croe::GameHandle& gameHandle);
    // Takes a freshly loaded player record: later stat pushes patch this same object.
    void initPlayerData(std::shared_ptr<net::data::player::PlayerData> value);
    // Applies a stat push (stat id as decimal text -> value) to the player record and pushes
    // the record 1000 ms later; ignored before any player record.
    void updatePlayerState(const Json* stats);
    // True when the player has that much gold; otherwise opens a recharge prompt.
    bool checkYuanBaoEnough(int amount);
    void openChongZhiWindow();

    void saveClintData(const std::string& key, croe::UiData value) { _dataDict[key] = std::move(value); }
    // The key's stored value; empty when nothing is stored.
    const croe::UiData& getDataByType(const std::string& key) const;
    template <class T>
    std::shared_ptr<T> getDataByType(const std::string& key) const {
        return getDataByType(key).get<T>();
    }
    // The last record stored under a key, of the key's type; null when none is.
    template <class Record>
    std::shared_ptr<Record> get(const ui::kit::UiKey<Record>& key) const {
        return getDataByType(key.text).template get<Record>();
    }
    // Stores a record under a key of its type without pushing it to the screens.
    template <class Record>
    void save(const ui::kit::UiKey<Record>& key, std::shared_ptr<Record> value) {
        saveClintData(key.text, std::move(value));
    }
    void clearClintData() { _dataDict.clear(); }
    // Logout: the player record and its level row, the ids of the player and his guild, the
    // guild's shared values, the chat lines, the
    // stamina purchases, the picked names, the chapter and the dungeons shown go, and the
    // new-player flow starts afresh, so a push for the next player can never patch or show this
    // one's record.
    void clearLogin();

    // Fight playback's last report, and the skip allowance and return page of the next fight.
    std::unique_ptr<ui::data::FightDataManager> fightData;
    std::unique_ptr<ui::data::WarDataManager> warData;
    // The arena's and the cross-server arena's requests, patches and rows.
    std::unique_ptr<ui::data::PkDataManager> pkData;
    // The dungeons' list and missions.
    std::unique_ptr<ui::data::FBDataManager> fbDataM;
    // The new-player flow (lead-character choice, crew name); null until the login screens install it.
    std::unique_ptr<client::game::IPlayerCreateFlow> playerCreateData;

    std::shared_ptr<net::data::player::PlayerData> player;
    // The level row of the player's level (a copy); none when the table has no row for it.
    std::optional<common::dat::PlayerLevelRow> playerDat;
    int playerId = 0;
    int serverId = 0;
    int familyId = 0;
    std::shared_ptr<net::data::quest::BuyTiliRes> tili;
    std::array<UIListRankData, 5> listRankConfig;
    std::string curSelectPlayerNamePk;
    std::string curSelectPlayerNameCanquan;
    // The announcements and rolling notices, for the whole session.
    const std::unique_ptr<ui::data::NoticeDataManager> noticeData;
    std::unique_ptr<ui::data::VipDataManager> vipData;
    // Recruiting, the cash shop's purchases and the VIP gift boxes.
    const std::unique_ptr<ui::data::CashShopDataManager> cashShopData;
    // The equipment screens' shared state and the gem rules.
    std::unique_ptr<ui::data::EquipDataManager> equipData;
    std::unique_ptr<ui::displays::baoshi::GemStoneDataManger> gemStoneData;
    // The skills, engravings and engraving fragments; the skill fragments.
    std::unique_ptr<ui::data::SkillDataManager> skillData;
    std::unique_ptr<ui::data::CanJuanDataManager> canjuanData;
    // The crew bag and the selection between crew pages; the line-up.
    const std::unique_ptr<ui::data::RoleDataManger> roleData;
    const std::unique_ptr<ui::data::TeamDataManager> teamData;
    // The aura's list and the attribute chosen for an upgrade.
    const std::unique_ptr<ui::data::XinFaDataManager> xinFaData;
    // The shells' requests.
    const std::unique_ptr<ui::data::RenDaoManager> rendaoData;
    // The channel platform's payment report, set by the login screen and kept for the run.
    engine::core::Connection platformPayHook;

    // The data manager a feature registered (game::Feature::manager), one per data centre. A
    // manager that no feature registers stops the program with its name.
    template <class M>
    M& manager() const {
        return *static_cast<M*>(featureManager(typeid(M)));
    }

    static constexpr int PLAYER_DATA_DELAY_MS = 1000;

private:
    void applyLevel(int level);
    void refreshPlayerDat();
    Json userInfo(const char* type) const;
    void* featureManager(const std::type_info& type) const;

    croe::GameHandle* _handle = nullptr;
    std::unordered_map<std::string, croe::UiData> _dataDict;
    // The features' managers in registration order; they go first, in reverse.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _managers;
};

}  // namespace client::game::dataCenter
