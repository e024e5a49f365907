/*
 * Takes a player from the account service, reached over HTTP, to the command login on the game
 * server, and owns the game server client with its reply listeners. A login runs through
 * postLogin, onLoginReply, requestServerList and onServerListReply; later requestEnterGame
 * creates, wires and connects the client, and onConnection sends the kept login reply as the
 * credential. Since that credential serves one command login, a later connection first loops back
 * through postLogin and onLoginReply before it reaches the game server. Registration ends in the
 * same login, while a password change stands apart. The steps share one State, and the HTTP
 * handlers come back through member functions that read and change it.
 */
#include "client/game/GameClient.h"

#include <charconv>
#include <optional>
#include <typeindex>
#include <utility>

#include "client/Game.h"
#include "client/Session.h"
#include "client/common/Debug.h"
#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/Feature.h"
#include "client/game/IChannelListView.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/dataCenter/Hook.h"
#include "client/game/JumpRoundSetting.h"
#include "client/game/mod/ModAccount.h"
#include "client/game/mod/ModArena.h"
#include "client/game/mod/ModCollect.h"
#include "client/game/mod/ModFight.h"
#include "client/game/mod/ModCashShop.h"
#include "client/game/mod/ModCzHuodong.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/game/mod/ModJue.h"
#include "client/game/mod/ModLevelPrize.h"
#include "client/game/mod/ModEquip.h"
#include "client/game/mod/ModItem.h"
#include "client/game/mod/ModRole.h"
#include "client/game/mod/ModTeam.h"
#include "client/game/mod/ModMessage.h"
#include "client/game/mod/ModPlayer.h"
#include "client/idea/activity/ActivityProcessor.h"
#include "client/net/client/handlers/ChengJiuProcessor.h"
#include "client/game/mod/ModQuest.h"
#include "client/game/mod/ModZhidian.h"
#include "client/idea/fb/ModFB.h"
#include "client/idea/fb/protocol/FBProcessor.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/CollectProcessor.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/net/client/handlers/JueProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/game/mod/ModSkill.h"
#include "client/game/mod/ModSpirit.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/QuestProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/net/data/EcmaConvert.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/components/Loading.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/net/HttpClient.h"

namespace client::game {

using engine::codec::Json;
using ui::components::Loading;
using utils::Constants;

namespace {

constexpr int LOGIN_LOADING_PERIOD = 20;

// The account service's own codes, and what the player is told of each.
struct CodeNotice {
    int code;
    const char* notice;
};
constexpr CodeNotice REG_NOTICES[] = {{1, "账号已经存在"}, {2, "db 错误"}, {5, "参数错误"}};
constexpr CodeNotice CHANGE_PASS_NOTICES[] = {{2, "db 错误"}, {3, "密码错误"}, {4, "账号不存在"}, {5, "参数错误"}};

// Takes the table as an array reference so that its length comes from the type. With REG_NOTICES,
// code 2 gives its row's text, while code 7 has no row and gives `otherwise`, which must not be
// null because it becomes a std::string.
template <std::size_t N>
std::string noticeOf(const CodeNotice (&table)[N], int code, const char* otherwise) {
    for (const CodeNotice& row : table)
        if (row.code == code) return row.notice;
    return otherwise;
}

// A result code counts only when the whole body is a decimal integer: a page of HTML or an
// empty body is a failure, not code 0.
std::optional<int> decimalCode(const std::string& body) {
    if (body.empty()) return std::nullopt;
    int value = 0;
    const char* end = body.data() + body.size();
    const auto [ptr, ec] = std::from_chars(body.data(), end, value);
    // Both tests are needed: from_chars stops at the first character it can't use and still
    // reports success. "12" gives 12, "1 ok" stops before the end and gives nothing, and a number
    // too large for int fails through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The reply as a JSON object, or nothing when it is not one.
std::optional<Json> jsonObject(const std::string& body) {
    // The false turns exceptions off, so broken text comes back as a discarded value instead of
    // throwing out of an HTTP handler.
    Json parsed = Json::parse(body, nullptr, false);
    // Valid JSON such as [1] or 5 is refused too, because the callers look fields up by name, and
    // value() throws on anything but an object.
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

void notice(const std::string& text) { croe::GameHandle::getInstance().addSystemNotice(text); }

void trace(const std::string& text) { common::Debug::fmTrace(text); }

engine::net::HttpClient& httpClient() {
    // The client of the application context wins when there is one; the URL loader's own client is
    // the fallback, so callers always get a usable reference.
    if (engine::net::HttpClient* http = utils::AppContext::http()) return *http;
    return croe::loading::URLLoaderManage::instance().httpClient();
}

}  // namespace

// The client holds raw pointers to the listeners in here once wire has run, so a State must stay
// at one address from then on. GameClient keeps it behind a unique_ptr, and unconnectedLinks uses
// a local that is never moved.
struct GameClient::State {
    std::unique_ptr<net::client::KLClient> client;
    // The whole text of the last successful account login reply: the command login's
    // credential. Memory only; never traced or written anywhere.
    std::string signature;
    // The game server takes a signature once, whether its answer reaches the client or not: a
    // command login after the first asks the account service again with the same values
    // (memory only, like the signature).
    bool signatureSent = false;
    // Filled by requestLogin and emptied by forgetLogin. While it is empty no renewal is possible,
    // and onConnection sends the signature it has.
    std::vector<std::string> loginValues;
    // The account login in flight renews the signature for a command login waiting on it.
    bool renewing = false;
    // The reply listeners of the game core, made with the session client; they hold no state.
    // The other modules' listeners come with their features' data managers.
    mod::ModAccount modAccount;
    mod::ModPlayer modPlayer;
    mod::ModFight modFight;
    mod::ModMessage modMessage;
    mod::ModQuest modQuest;
    mod::ModRole modRole;
    mod::ModTeam modTeam;
    mod::ModArena modArena;
    mod::ModJue modJue;
    mod::ModZhidian modZhidian;
    mod::ModCollect modCollect;
    // Shared by the arena and the battle processor, which both get a pointer to this one object in
    // wire.
    JumpRoundSetting jumpRound;
    idea::fb::ModFB modFB;
    mod::ModEquip modEquip;
    mod::ModSkill modSkill;
    mod::ModItem modItem;
    mod::ModSpirit modSpirit;
    mod::ModCashShop modCashShop;
    mod::ModLevelPrize modLevelPrize;
    mod::ModCzHuodong modCzHuodong;
    // The listeners of the features' own modules (game::Feature::mod), made with each command client.
    std::vector<std::unique_ptr<engine::core::Trackable>> featureMods;
    // The channel's logout call-back, armed by every login reply.
    engine::core::Connection logoutCallback;
    // The account-service posts in flight; each is dropped once answered.
    engine::net::HttpRequest login;
    // There is one slot for each kind of post: a second post of the same kind replaces the handle
    // of the first, while posts of different kinds can be in flight side by side.
    engine::net::HttpRequest serverList;
    engine::net::HttpRequest createAccount;
    engine::net::HttpRequest changePass;
    engine::net::HttpRequest recentLogin;
};

GameClient::GameClient() : _state(std::make_unique<State>()) {}

// Defined here because State is complete only in this source file, and the unique_ptr needs the
// complete type to delete it.
GameClient::~GameClient() = default;

// There is one instance per session, made on first use. The reference belongs to the session that
// is current at the call, so fetch it again rather than keep it across sessions.
GameClient& GameClient::inst() {
    auto& slot = Session::current().instances().gameClient;
    if (!slot) slot = std::make_unique<GameClient>();
    return *slot;
}

// Null until init has run. Logging out disconnects the client but does not reset this pointer.
net::client::KLClient* GameClient::client() { return _state->client.get(); }

void GameClient::init(const std::string& ip, int port) {
    // An existing client is kept, and the address passed in is then ignored. This also keeps the
    // listeners from being wired twice.
    if (_state->client) return;
    _state->client = std::make_unique<net::client::KLClient>(ip, port);
    wire(*_state, *this);
}

// Runs the real wiring on a throwaway client that is never connected and returns what checkHooks
// finds wrong with its links. The State in use is not touched, so this can be called before or
// after init.
std::vector<std::string> GameClient::unconnectedLinks() {
    State probe;
    probe.client = std::make_unique<net::client::KLClient>("", 0);
    wire(probe, *this);
    return dataCenter::checkHooks(probe.client->linkLists()).offences;
}

void GameClient::connect() {
    if (_state->client) _state->client->connect();
}

// The entry for a login the player asks for. Clearing `renewing` makes its reply go on to the
// server list, even if a renewal was in flight when it was called.
void GameClient::requestLogin(const std::vector<std::string>& values) {
    _state->loginValues = values;
    _state->renewing = false;
    postLogin(values);
}

void GameClient::postLogin(const std::vector<std::string>& values) {
    engine::net::Fields form;
    // The service knows the values by position only, counted from 1: {"a", "b", "c"} is sent as
    // param1=a, param2=b, param3=c. Reordering the caller's list therefore changes the meaning of
    // the form.
    for (std::size_t i = 0; i < values.size(); ++i) form.emplace_back("param" + std::to_string(i + 1), values[i]);
    Loading::showLoading(LOGIN_LOADING_PERIOD);
    _state->login = httpClient().postForm(Constants::config_authUrl(), form,
                                          [this](const engine::net::HttpResult& result) { onLoginReply(result); });
}

void GameClient::onLoginReply(const engine::net::HttpResult& result) {
    // Read and cleared before any early return, so that a failed renewal can't turn the next
    // ordinary login into one. After such a failure signatureSent is still true, and the next
    // connection tries to renew again.
    const bool renewing = std::exchange(_state->renewing, false);
    const std::optional<Json> reply = result.ok() ? jsonObject(result.body) : std::nullopt;
    if (!reply) {
        Loading::hideLoading();
        notice(LOGIN_FAILED_NOTICE);
        return;
    }
    const auto err = reply->find("err");
    // A missing or null err, or one that converts to 0, counts as success. Any other value is a
    // refusal, and the player sees the reply's own msg, or an empty notice if it has none.
    if (err != reply->end() && !err->is_null() && net::data::EcmaConvert::toNumber(*err) != 0) {
        Loading::hideLoading();
        notice(net::data::EcmaConvert::toText(reply->value("msg", Json())).value_or(""));
        return;
    }
    // The signature and the open id change together: a refused login leaves both as they were.
    _state->signature = result.body;
    // Must be reset before onConnection is called below: with the flag still set, onConnection
    // would ask for yet another signature instead of sending this one, and the two would go round
    // without end.
    _state->signatureSent = false;
    GlobalVars::openId() = net::data::EcmaConvert::toText(reply->value("openid", Json())).value_or("");
    // The platform gets the whole reply, not just the open id, and only when the platform flag is
    // not negative.
    if (platforms::PlatformConstants::platformFlag >= 0) platforms::PlatformConfig::platform().setPlatformData(*reply);
    // A renewed signature goes on to the command login that waits for it.
    if (renewing)
        onConnection();
    else
        requestServerList(GlobalVars::openId());
}

void GameClient::requestServerList(const std::string& openId) {
    Loading::showLoading();
    _state->serverList =
        httpClient().postForm(Constants::Channel_Url(), {{"openid", openId}},
                              [this](const engine::net::HttpResult& result) { onServerListReply(result); });
}

void GameClient::onServerListReply(const engine::net::HttpResult& result) {
    const std::optional<Json> reply = result.ok() ? jsonObject(result.body) : std::nullopt;
    // Hidden before the reply is judged, so that both outcomes take down the loading display put
    // up for the login and the list.
    Loading::hideLoading();
    if (!reply) {
        notice(SERVER_LIST_FAILED_NOTICE);
        return;
    }
    trace("result = " + result.body);
    const bool tester = net::data::EcmaConvert::toNumber(reply->value("debuger", Json())) == 1;
    // Written on every good reply, 0 included, so that a tester mark stored for an earlier login
    // does not carry over to this one.
    common::LocalParams::getInstance().writeInt(common::LocalParams::PARAM_DEBUGER, tester ? 1 : 0);
    // Without a channel view on the stage the list is dropped; it is not kept for a view that
    // opens later.
    if (IChannelListView* view = channelListView()) view->showChanelView(*reply);
}

// Finds the page by what it can do rather than by its class: the predicate accepts a control that
// implements IChannelListView. The cast on the result is still needed to get from the control to
// the interface, and gives null when nothing was found.
IChannelListView* GameClient::channelListView() {
    ui::data::PageClass anyView{
        std::type_index(typeid(IChannelListView)), "IChannelListView", nullptr,
        [](const ui::components::VJBaseControl& c) { return dynamic_cast<const IChannelListView*>(&c) != nullptr; }};
    return dynamic_cast<IChannelListView*>(croe::GameHandle::getInstance().getUiFromStage(anyView));
}

// The server id, address and port must already be in Constants. init has to come before connect,
// which does nothing without a client.
void GameClient::requestEnterGame() {
    croe::GameHandle::getInstance().data().serverId = Constants::Config_ServerID;
    init(Constants::Config_ServerIP, Constants::Config_ServerPort);
    connect();
    Loading::showLoading();
}

void GameClient::requestWriteRecentChannel(const std::string& serverId, const std::string& accountName) {
    // Nothing waits for this post and its outcome is ignored, but the handle is still stored,
    // since dropping it would drop the post. The account name travels as the openid field.
    _state->recentLogin =
        httpClient().postForm(Constants::Recent_login_Url(), {{"openid", accountName}, {"server_id", serverId}},
                              [](const engine::net::HttpResult&) {});
}

void GameClient::requestCreateAccount(const std::string& accountName, const std::string& accountPass,
                                      const std::string& mobile) {
    const engine::net::Fields form = {{"account_name", accountName},
                                      {"account_pass", accountPass},
                                      {"channel", Game::CID.value_or("")},
                                      {"mobile", mobile}};
    // The name and password are captured by value because the reply arrives after the caller's
    // strings may be gone. They are needed again to log the new account in.
    _state->createAccount = httpClient().postForm(
        Constants::config_regUrl(), form, [this, accountName, accountPass](const engine::net::HttpResult& result) {
            onCreateAccountReply(result, accountName, accountPass);
        });
}

void GameClient::onCreateAccountReply(const engine::net::HttpResult& result, const std::string& accountName,
                                      const std::string& accountPass) {
    const std::optional<int> code = result.ok() ? decimalCode(result.body) : std::nullopt;
    if (result.ok()) trace("result = " + result.body);
    // An empty optional never equals 0, so a failed request or an unreadable body can't pass for
    // success.
    if (code == 0) {
        // Stored before the login starts because onConnection later reads the account name from
        // here for the command login.
        common::LocalParams::getInstance().writeString(common::LocalParams::PARAM_ACCOUNT, accountName);
        requestLogin({accountName, accountPass, Game::CID.value_or("")});
        return;
    }
    // Code 1 gives its row of REG_NOTICES; a code without a row and a reply without a code both
    // give the general failure text. The success path above leaves the loading display alone, as
    // postLogin puts it up again at once.
    notice(code ? noticeOf(REG_NOTICES, *code, REG_FAILED_NOTICE) : REG_FAILED_NOTICE);
    Loading::hideLoading();
}

void GameClient::requestChangePass(const std::string& accountName, const std::string& oldPass,
                                   const std::string& newPass) {
    const engine::net::Fields form = {{"account_name", accountName}, {"old_pass", oldPass}, {"new_pass", newPass}};
    _state->changePass = httpClient().postForm(Constants::config_changePassUrl(), form,
                                               [this, accountName, newPass](const engine::net::HttpResult& result) {
                                                   onChangePassReply(result, accountName, newPass);
                                               });
}

void GameClient::onChangePassReply(const engine::net::HttpResult& result, const std::string& accountName,
                                   const std::string& newPass) {
    const std::optional<int> code = result.ok() ? decimalCode(result.body) : std::nullopt;
    if (result.ok()) trace("result = " + result.body);
    Loading::hideLoading();
    if (code == 0) {
        auto& local = common::LocalParams::getInstance();
        // The remembered password changes only when it belongs to the account just changed. With
        // another account stored, or none, the local data stays as it is.
        if (local.readString(common::LocalParams::PARAM_ACCOUNT) == accountName)
            local.writeString(common::LocalParams::PARAM_PASSWORD, newPass);
        if (ui::GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(SETTINGS_PAGE);
        return;
    }
    notice(code ? noticeOf(CHANGE_PASS_NOTICES, *code, CHANGE_PASS_FAILED_NOTICE) : CHANGE_PASS_FAILED_NOTICE);
}

// Reached in two ways: as the listener of the client when a connection stands, and from
// onLoginReply once a renewed signature is in.
void GameClient::onConnection() {
    trace("connected ");
    if (!_state->client) return;
    // On the first connection the flag is false and the signature goes out below. On the second it
    // is true, so the stored values are posted again; the good reply clears the flag and calls
    // back in here, and this time the test fails and the new signature is sent.
    if (_state->signatureSent && !_state->loginValues.empty()) {
        _state->renewing = true;
        postLogin(_state->loginValues);
        return;
    }
    // Set before the request, not on its answer, because the server may have used up the signature
    // even if the answer is lost.
    _state->signatureSent = true;
    const std::optional<std::string> account =
        common::LocalParams::getInstance().readString(common::LocalParams::PARAM_ACCOUNT);
    _state->client->modAccount().requestLogin(account, Constants::Config_ServerID, _state->signature, account,
                                              Json::object());
    // Dispatched as soon as the login request has been issued, without waiting here for the
    // server's verdict. A pass that only starts a renewal returns earlier and does not dispatch
    // it.
    if (engine::display::DisplayObjectContainer* game = croe::GameHandle::getInstance().game())
        game->dispatchEventWith(Game::EVENT_GAME_LOGINED);
}

// The loading display is taken down first because the reply it was waiting for may no longer come.
// The argument plays no part, so each kind of loss opens the same window.
void GameClient::onConnectionLost(bool) {
    trace("onConnectionLost");
    Loading::hideLoading();
    ui::data::openWindow(DISCONNECT_WINDOW);
}

void GameClient::onDecodingError(const std::string&) {}

// Works on the State it is given rather than on _state, so that the check in unconnectedLinks goes
// through the same lines as a real client. A new core listener needs both its member in State and
// its line here.
void GameClient::wire(State& state, GameClient& owner) {
    net::client::KLClient& c = *state.client;
    c.setClientListener(&owner);
    c.modAccount().listener = &state.modAccount;
    c.modPlayer().listener = &state.modPlayer;
    c.modFight().listener = &state.modFight;
    c.modMessage().listener = &state.modMessage;
    c.modQuest().listener = &state.modQuest;
    c.modRole().listener = &state.modRole;
    c.modTeam().listener = &state.modTeam;
    c.modArena().listener = &state.modArena;
    c.modArena().jumpRound = &state.jumpRound;
    c.modBattle().jumpRound = &state.jumpRound;
    c.modJue().listener = &state.modJue;
    c.modZhidian().listener = &state.modZhidian;
    c.modCollect().listener = &state.modCollect;
    c.fbProcessor().listener = &state.modFB;
    c.modEquip().listener = &state.modEquip;
    c.modSkill().listener = &state.modSkill;
    c.modItem().listener = &state.modItem;
    c.modSpirit().listener = &state.modSpirit;
    c.modCashShop().listener = &state.modCashShop;
    c.modLevelPrize().listener = &state.modLevelPrize;
    c.modCZHuoDong().listener = &state.modCzHuodong;
    // The feature listeners come after the core ones, so a feature that names a processor set
    // above replaces its listener. They are held by unique_ptr, so the raw pointers the processors
    // keep stay valid when the vector grows.
    state.featureMods.clear();
    for (const Feature& feature : features())
        for (const Feature::Mod& mod : feature.mods()) state.featureMods.push_back(mod.make(c));
}

void GameClient::armLogoutCallback() {
    // Assigning replaces the connection of an earlier login. The handler captures this object, and
    // logout disconnects it.
    _state->logoutCallback = platforms::PlatformConfig::platform().logoutCallback([this] { logout(); });
}

void GameClient::logout() {
    // The callback goes first, so that the platform can't call logout again while the steps below
    // run.
    _state->logoutCallback.disconnect();
    if (_state->client) _state->client->disconnect(true);
    Session::current().logout();
    if (ui::GameUI* ui = croe::GameHandle::getInstance().ui()) ui->swapPage(LOGIN_PAGE);
}

// Clears what identifies the player but leaves the client and its listeners in place. With the
// values gone, onConnection can't renew a login for the player who left.
void GameClient::forgetLogin() {
    _state->signature.clear();
    _state->signatureSent = false;
    _state->loginValues.clear();
    _state->renewing = false;
    // A reply still coming would sign the next player in with this login's account.
    _state->login = {};
    // A late list reply would otherwise store the old login's tester mark and show its channels.
    _state->serverList = {};
}

}  // namespace client::game
