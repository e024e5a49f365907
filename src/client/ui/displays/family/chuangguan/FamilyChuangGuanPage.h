#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/StepCountdown.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::net::data::banghui {
class BangEvent;
class BangWarJoinStatus;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarRankList;
}  // namespace client::net::data::banghui
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace client::ui::kit {
template <class Record>
class List;
}  // namespace client::ui::kit
namespace engine::display {
class DisplayObjectContainer;
class Image;
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::family::chuangguan {

// Page "0513": the guild's daily war. Members sign up, spend war tokens on percentage bonuses
// to four attributes, the leader arranges the teams on "0514", the server fights the stages at
// the hour, and then the members watch the replay on "0515", claim their team's prize and read
// the standings. The page asks for the war state when it is built and shows the panel of each
// state record that comes back; the server decides everything.
class FamilyChuangGuanPage : public UIWindow,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_CHUANGGUAN_OPEN>,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_ADDBUFF_VIEW>,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW>,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_GUANZHAN_RES>,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG>,
                             public kit::TakesKey<game::dataCenter::ClientDataType::FAMILY_ZHANKONG_RES> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using LingStatus = net::data::banghui::BangWarLingStatus;
    static constexpr const char* ATLAS = "ui2_family_chuangguan_page";

    static constexpr int TYPE_BAOMING = 1;
    static constexpr int TYPE_GUANZHAN = 2;
    static constexpr int TYPE_LINGJIAG = 3;
    static constexpr int TYPE_BUZHEN_VIEW = 4;
    static constexpr int TYPE_ADDBUFF_VIEW = 5;
    static constexpr int TYPE_ZHUNBEIFIGHT_VIEW = 6;

    static constexpr const char* TIP = "联盟闯关，联盟实力一较高下";
    static constexpr const char* SIGN_UP_TIME = "18:30前报名";
    static constexpr const char* WATCH_TIME = "已开战{0}分钟";
    static constexpr const char* PASSED = "本联盟今日闯过{0}关";
    static constexpr const char* FORMATION_END = "19:00布阵结束";
    static constexpr const char* FIGHT_TIME = "20:00开战";
    static constexpr const char* TOKEN_HINT = "使用参战令（冒险可得）加成属性";
    static constexpr const char* LEADER_ARRANGES = "你可以对报名的队伍进行布阵";
    static constexpr const char* MEMBER_WAITS = "盟主正在布阵，请等待参战";
    static constexpr const char* READY = "布阵结束，准备战斗";
    static constexpr const char* FIGHT_BEGUN = "已开战";
    static constexpr const char* TOMORROW = "明日可再报名参战";
    static constexpr const char* NO_TOKENS = "参战令用完了，去冒险获得吧";
    static constexpr const char* AT_LIMIT = "已达上限，不能在使用参战令了!";
    static constexpr const char* NO_RIGHT = "你没有权限";
    static constexpr int DEFAULT_TOKEN = 24000074;
    static constexpr int DEFAULT_LIMIT = 20;
    // The four attributes in the order of the buttons and of a join status's attrs.
    static constexpr int HP = 0, ATK = 1, DEF = 2, MP = 3;

    FamilyChuangGuanPage();
    ~FamilyChuangGuanPage() override;

    void setData(kit::From<Keys::FAMILY_CHUANGGUAN_OPEN>,
                 const std::shared_ptr<net::data::banghui::BangWarJoinStatus>& status) override;
    void setData(kit::From<Keys::FAMILY_ADDBUFF_VIEW>, const std::shared_ptr<LingStatus>& status) override;
    void setData(kit::From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>,
                 const std::shared_ptr<net::data::banghui::BangWarPrizeStatus>& status) override;
    void setData(kit::From<Keys::FAMILY_GUANZHAN_RES>,
                 const std::shared_ptr<familyFight::FFFightReport>& report) override;
    void setData(kit::From<Keys::FAMILY_GUANZHAN_AND_LINGJIANG>,
                 const std::shared_ptr<net::data::banghui::BangWarPrize>& prize) override;
    void setData(kit::From<Keys::FAMILY_ZHANKONG_RES>,
                 const std::shared_ptr<net::data::banghui::BangWarRankList>& ranks) override;
    void dispose() override;

    // The mode of the sign-up panel: its button and time tip.
    void updateBtn(int mode);
    // A tap on an attribute button (HP..MP) in the token-spending mode.
    void addToken(int attribute);
    void cancelTokens();
    void confirmTokens();
    void mainButton();
    // The sign-up's post was given up: the sign-up panel the button left comes back.
    void signUpGivenUp();
    void standings(int history);
    void formation();
    void replay();

    // The token item and the limit of the war sheet (the defaults without it).
    static int tokenItem();
    static int tokenLimit();
    // The panel a join status's phase shows: {mode of the sign-up panel or the attribute
    // panel, true for the attribute panel}; mode 0 for a phase that changes nothing.
    struct PanelOf {
        int mode = 0;
        bool attributes = false;
    };
    static PanelOf panelOf(int status);
    // The four counters' texts of a token status ("3%").
    static std::array<std::string, 4> counterTexts(const LingStatus& status);

    int mode() const { return _mode; }
    bool attributePanelShown() const { return _attributes.get() != nullptr; }
    bool signUpPanelShown() const { return _signUp.get() != nullptr; }
    bool overPanelShown() const { return _over.get() != nullptr; }
    int shownTokens() const { return _tokens; }
    const LingStatus& working() const { return _curBuffInfo; }
    bool countdownRunning() const { return _countdown.running(); }
    engine::display::TextField* timeTip() const { return _timeTip.get(); }
    engine::display::TextField* description() const { return _description.get(); }
    engine::display::TextField* countdownText() const { return _countdownText.get(); }
    components::KLIconLabel* counter(int attribute) const { return _counters[std::size_t(attribute)].get(); }
    components::KLIconLabel* tokenLabel() const { return _tokenLabel.get(); }
    components::KLButton* attributeButton(int attribute) const { return _attrButtons[std::size_t(attribute)].get(); }
    components::KLButton* mainBtn() const { return _main.get(); }
    components::KLButton* cancelButton() const { return _cancel.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* formationButton() const { return _formation.get(); }
    components::KLButton* standingsButton() const { return _standings.get(); }
    components::KLButton* replayButton() const { return _replay.get(); }
    components::KLButton* todayButton() const { return _today.get(); }
    components::KLButton* backButton() const { return _back.get(); }
    // The log's lines as shown: each event's text and age.
    struct LogLine {
        std::string text;
        std::string age;
    };
    const std::vector<LogLine>& log() const { return _log; }
    int standingsType() const { return _zhankType; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showBaoMingView(int mode);
    void showAddShuXingView(int mode);
    void showOverView();
    void removeSignUp();
    void removeAttributes();
    void appendEvents(const std::vector<net::data::banghui::BangEvent>& events);
    void showCounters(const LingStatus& status);
    void setOkCancelVisible(bool visible);
    void tick(double seconds);
    engine::display::Sprite& newPanel(engine::core::NodeRef<engine::display::Sprite>& slot);

    std::shared_ptr<net::data::banghui::BangWarJoinStatus> _joinData;
    std::shared_ptr<net::data::banghui::BangWarPrizeStatus> _gzData;
    LingStatus _buffInfoNow;
    LingStatus _buffInfo;
    LingStatus _curBuffInfo;
    int _tokens = 0;
    int _baomingType = 0;
    int _mode = 0;
    int _zhankType = 0;
    kit::StepCountdown _countdown;
    std::vector<LogLine> _log;
    kit::Box _board{};
    kit::Box _info{};
    kit::Box _tipBox{};

    engine::core::NodeRef<engine::display::Image> _bg;
    engine::core::NodeRef<kit::List<LogLine>> _logList;
    engine::core::NodeRef<components::KLButton> _standings;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::NodeRef<engine::display::Sprite> _signUp;
    engine::core::NodeRef<engine::display::Sprite> _attributes;
    engine::core::NodeRef<engine::display::Sprite> _over;
    engine::core::NodeRef<engine::display::TextField> _timeTip;
    engine::core::NodeRef<engine::display::TextField> _description;
    engine::core::NodeRef<engine::display::TextField> _countdownText;
    engine::core::NodeRef<components::KLIconLabel> _tokenLabel;
    std::array<engine::core::NodeRef<components::KLIconLabel>, 4> _counters;
    std::array<engine::core::NodeRef<components::KLButton>, 4> _attrButtons;
    engine::core::NodeRef<components::KLButton> _main;
    engine::core::NodeRef<components::KLButton> _cancel;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _formation;
    engine::core::NodeRef<components::KLButton> _replay;
    engine::core::NodeRef<components::KLButton> _today;
    engine::core::Subscriptions _subscriptions;
    engine::core::Subscriptions _signUpSubscriptions;
    engine::core::Subscriptions _attributeSubscriptions;
    engine::core::Subscriptions _overSubscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
