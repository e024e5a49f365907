/*
 * Runs the home page: scenery with a rocking ship, the line-up strip, a tool bar driven by a
 * table, a sliding activity panel and a reward badge. initUI builds these from back to front and
 * joins the stage's juggler, which then calls advanceTime to move the ship. Team and reward
 * records come in through setData or are read back from the data center, and both paths end in
 * rebuildTeam or drawReward. addToCache and createFromCache leave and rejoin the juggler, so a
 * cached page does not go on rocking. Nodes are held through NodeRef and tested before use, since
 * data can arrive before they are built.
 */
#include "client/ui/displays/index/FirstPage.h"

#include <functional>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/ToolBarV.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/index/ActivityPanel.h"
#include "client/ui/displays/index/HomeTeam.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Motion.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::index {

using game::dataCenter::ClientDataType;
using kit::Builder;
using net::data::SwitchSetting;
using utils::Constants;

namespace {

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// One entry of the tool bar, top to bottom.
struct ToolEntry {
    // Doubles as the button's child name in the bar and as the key by which onToolTap finds the
    // entry again.
    const char* name;
    // The server switch that makes the entry exist; null: always there.
    bool (*enabled)(const SwitchSetting&);
    const char* skin;
    const char* downSkin;
    // Lowest player level that may use the entry; 0 skips the check, and the notice is then left
    // empty.
    int level;
    const char* notice;
};

constexpr const char* BTN_CORVASSE = "btnCorvasse";
constexpr const char* BTN_REWARD = "btnReward";
constexpr const char* BTN_FB = "btnFB";
constexpr const char* BTN_RENDAO = "btnRenDao";
constexpr const char* BTN_JIZHAN = "btnJiZhan";
constexpr const char* BTN_BUSINESS = "btnBusiness";

// Table order is the order in which buildToolBar adds the buttons. A new entry also needs its own
// branch in onToolTap, or a tap on it does nothing.
const ToolEntry TOOL_ENTRIES[] = {
    {BTN_CORVASSE, [](const SwitchSetting& s) { return s.openCVR; }, "corvasse_normal", "corvasse_down", 20,
     "船员等级达到20级开放"},
    {BTN_REWARD, [](const SwitchSetting& s) { return s.openLT; }, "btn_reward", "btn_reward", 0, ""},
    {BTN_FB, [](const SwitchSetting& s) { return s.openFB; }, "fb_normal", "fb_down", 10, "船员等级达到10级开放"},
    {BTN_RENDAO, [](const SwitchSetting& s) { return s.multiTypeRD; }, "rendao_normal", "rendao_down", 19,
     "船员等级达到19级开放"},
    {BTN_JIZHAN, [](const SwitchSetting& s) { return s.openJiZhan; }, "war_normal", "war_down", 11,
     "船员等级达到11级开放"},
    {BTN_BUSINESS, nullptr, "business", "business_down", 0, ""},
};

const ToolEntry* entryNamed(const std::string& name) {
    for (const ToolEntry& entry : TOOL_ENTRIES)
        if (name == entry.name) return &entry;
    return nullptr;
}

// While no settings are held, entries with a switch count as off and those without one still
// appear.
bool switchOn(const ToolEntry& entry) {
    if (!entry.enabled) return true;
    const std::shared_ptr<SwitchSetting>& setting = GlobalVars::setting();
    return setting && entry.enabled(*setting);
}

bool rewardsOn() {
    const std::shared_ptr<SwitchSetting>& setting = GlobalVars::setting();
    return setting && setting->openLT;
}

void swapPage(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

// Collects frames named prefix + 1 up to prefix + frames. A missing frame is skipped, which
// shortens the loop; with no atlas or no frame at all the result is null, so callers must test it.
std::unique_ptr<engine::display::MovieClip> loopingClip(const GameUI::Atlas& atlas, const char* prefix, int frames,
                                                        double fps) {
    std::vector<std::shared_ptr<const engine::display::Texture>> textures;
    for (int i = 1; i <= frames; ++i)
        if (auto texture = atlas ? atlas->getTexture(prefix + std::to_string(i)) : nullptr)
            textures.push_back(std::move(texture));
    if (textures.empty()) return nullptr;
    auto clip = std::make_unique<engine::display::MovieClip>(std::move(textures), fps);
    clip->setLoop(true);
    clip->setScale(kit::units::pictureScale());
    clip->setTouchable(false);
    return clip;
}

// The line-up's filled slots: one row per member that has a role, at its slot position.
std::vector<HomeTeam::Row> rowsOf(const net::data::team::TeamRes& team) {
    std::vector<HomeTeam::Row> rows;
    // Counts empty slots too, so a row keeps its real position: role ids 11, 0, 12 give two rows
    // with index 0 and 2.
    int index = 0;
    for (const net::data::team::TeamMember& member : team.team.members) {
        const int roleId = member.role.role_id;
        if (roleId != 0) rows.push_back({roleId, HomeTeam::faceIdOf(roleId), index});
        ++index;
    }
    return rows;
}

}  // namespace

FirstPage::FirstPage() : UIWindow(BgPage::DEFAULT_BG) {}

FirstPage::~FirstPage() = default;

void FirstPage::initialize() {
    UIWindow::initialize();
    addAtlas(ATLAS);
    addAtlas(TITLE_ATLAS);
    loadAtlas();
}

void FirstPage::initUI() {
    UIWindow::initUI();
    buildScenery();
    // The record must be fetched before rebuildTeam, which returns at once without one. The tool
    // bar is built last and so lies above the line-up.
    _teamRes = dataCenter().get(ClientDataType::TEAM_RES);
    rebuildTeam();
    joinClock();
    buildToolBar();
}

void FirstPage::buildScenery() {
    const Atlas atlas = getAtlas(ATLAS);
    auto texture = atlas ? atlas->getTexture("ship") : nullptr;
    const float shipWidth = texture ? texture->width() * kit::units::pictureScale() : 0;
    const float shipHeight = texture ? texture->height() * kit::units::pictureScale() : 0;
    const float shipX = static_cast<float>(Constants::StageWidth) / 2;
    // The ship's position is its centre, so half its height is taken off to rest its lower edge on
    // MainBoardHeight: a ship 200 high has its centre 100 above that line. Without a texture both
    // sizes are 0 and the clips are placed around the bare point.
    const float shipY = static_cast<float>(Constants::MainBoardHeight) - shipHeight / 2;
    engine::display::Juggler* juggler = stage() ? &stage()->juggler() : nullptr;

    // The sails' clip above and to the right of the ship, the waves across its lower part.
    if (auto sails = loopingClip(atlas, "ani_", 6, 5)) {
        sails->setPosition(shipX + shipWidth * 0.1f, shipY - shipHeight / 2 - sails->height() * 0.6f);
        auto& clip = addChild(std::move(sails));
        // The juggler advances the clip's frames; with no stage the clip is shown but stands
        // still.
        if (juggler) juggler->add(clip);
    }
    if (auto waves = loopingClip(atlas, "waves_", 4, 4)) {
        waves->setPosition(shipX - waves->width() / 2, shipY + shipHeight / 2 - waves->height());
        auto& clip = addChild(std::move(waves));
        if (juggler) juggler->add(clip);
    }
    // The ship is added after both clips and therefore drawn over them. Without its texture _ship
    // stays empty, and advanceTime then does nothing.
    if (!texture) return;
    auto ship = std::make_unique<engine::display::Image>(std::move(texture));
    // The pivot is in the image's own unscaled units, so it is set before setScale changes what
    // width() and height() return. With the pivot in the middle the ship turns about its centre.
    ship->setPivotX(ship->width() / 2);
    ship->setPivotY(ship->height() / 2);
    ship->setScale(kit::units::pictureScale());
    ship->setPosition(shipX, shipY);
    ship->setTouchable(false);
    _ship = &addChild(std::move(ship));
}

void FirstPage::rebuildTeam() {
    // A team record may arrive before the atlas is loaded or while the page is off the stage. It
    // stays in _teamRes, and initUI or createFromCache calls this method again.
    if (!_teamRes || !inStage() || !getAtlas(ATLAS)) return;
    const std::vector<HomeTeam::Row> rows = rowsOf(*_teamRes);
    // An existing strip gets new rows in place, which keeps the node and its place among the
    // children.
    if (HomeTeam* team = _homeTeam.get()) {
        team->updateData(rows);
        return;
    }
    HomeTeam& team = addChild(std::make_unique<HomeTeam>(rows));
    const Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(0));
    board.moveTo(team, kit::bottomLeft(0, -TEAM_ABOVE_BOARD));
    _homeTeam = &team;
    // The tool bar stays above the line-up.
    if (auto* bar = _toolBar.get()) setChildIndex(*bar, numChildren() - 1);
    // The badge is raised after the bar, so it ends up on top of the button it marks.
    if (auto* badge = _rewardBadge.get()) setChildIndex(*badge, numChildren() - 1);
}

void FirstPage::buildToolBar() {
    const Atlas atlas = getAtlas(ATLAS);
    const Builder page(*this, atlas, _subscriptions);
    auto& bar = page.put(std::make_unique<components::ToolBarV>(), kit::at(TOOL_BAR_X, TOOL_BAR_Y));
    _toolBar = &bar;
    for (const ToolEntry& entry : TOOL_ENTRIES) {
        if (!switchOn(entry)) continue;
        auto made = components::KLCommonUI::getButton(atlas, entry.skin, entry.downSkin);
        made->validateSize();
        made->setName(entry.name);
        auto& button = static_cast<components::KLButton&>(bar.addElement(std::move(made)));
        _subscriptions +=
            button.addEventListener(engine::ui::UiEventType::TRIGGERED,
                                    [this, name = std::string(entry.name)](engine::core::Event&) { onToolTap(name); });
        // The string_view makes this a comparison of text, not of two pointers.
        if (entry.name != std::string_view(BTN_REWARD)) continue;
        auto& badge = addChild(std::make_unique<kit::CountBadge>(kit::CountBadge::Look{}));
        // The badge is a child of the page, not of the bar, so the two offsets are added: a bar at
        // y 170 with the button at y 100 puts the badge at y 270.
        badge.setPosition(bar.x() + button.x(), bar.y() + button.y());
        _rewardBadge = &badge;
        // A stored count is drawn straight away. Otherwise it is requested, and a record that
        // comes later is drawn by setData.
        if (dataCenter().getDataByType(ClientDataType::REWARD_ITEMS_UPDATE.text).isStored()) {
            drawStoredReward();
        } else {
            dataCenter().manager<data::RewardDataManager>().requestLTGainNum();
        }
    }
}

components::KLButton* FirstPage::toolButton(const std::string& name) const {
    // Null when the bar is gone or holds no button of that name, as happens when the entry's
    // switch was off at build time.
    components::ToolBarV* bar = _toolBar.get();
    return bar ? dynamic_cast<components::KLButton*>(bar->getChildByName(name)) : nullptr;
}

void FirstPage::onToolTap(const std::string& name) {
    const ToolEntry* entry = entryNamed(name);
    if (!entry) return;
    if (entry->level > 0) {
        const auto& player = dataCenter().player;
        // A missing player counts as too low. For an entry of level 20, a player at 19 gets the
        // notice and one at 20 goes on.
        if (!player || player->level < entry->level) {
            croe::GameHandle::getInstance().addSystemNotice(entry->notice);
            return;
        }
    }
    if (name == BTN_CORVASSE) {
        dataCenter().manager<data::CorvasseDataManager>().requestOpenMystery();
    } else if (name == BTN_REWARD) {
        swapPage(data::KLUiType::REWARD_PAGE);
    } else if (name == BTN_FB) {
        dataCenter().fbDataM->requestOpenFB();
    } else if (name == BTN_RENDAO) {
        swapPage(data::KLUiType::RENDAO_PAGE);
    } else if (name == BTN_JIZHAN) {
        swapPage(data::KLUiType::FIRE_PAGE);
    } else if (name == BTN_BUSINESS) {
        toggleActivityPanel();
    }
}

void FirstPage::toggleActivityPanel() {
    components::KLButton* business = toolButton(BTN_BUSINESS);
    if (!business) return;
    // The panel comes out from under the button's top left, a little lower, and slides across.
    const Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const kit::Box corner = page.boxOf(*business);
    // Both ends share one height and differ by PANEL_SLIDE: a button corner at (0, 500) gives a
    // start of (0, 510) and an end of (140, 510).
    const kit::Place start = kit::at(corner.x, corner.y + PANEL_DROP);
    const kit::Place end = kit::at(corner.x + PANEL_SLIDE, corner.y + PANEL_DROP);
    // Made on the first tap and reused afterwards. It starts hidden, so that first tap falls
    // through to the showing branch below.
    if (!_activityPanel) {
        auto& panel = addChild(std::make_unique<ActivityPanel>(getAtlas(ATLAS)));
        panel.setVisible(false);
        _activityPanel = &panel;
    }
    ActivityPanel& panel = *_activityPanel;
    if (panel.visible()) {
        // A slide still under way is dropped, or it would go on moving the hidden panel.
        if (engine::display::Stage* s = stage()) s->juggler().removeTweens(panel);
        panel.setVisible(false);
        return;
    }
    page.moveTo(panel, start);
    panel.setVisible(true);
    const auto& player = dataCenter().player;
    // Without a player the panel is filled as for level 0.
    panel.addDueButtons(player ? player->level : 0);
    setChildIndex(panel, numChildren() - 1);
    if (engine::display::Stage* s = stage()) {
        // Old tweens go first, so that two of them cannot pull the panel to different places.
        s->juggler().removeTweens(panel);
        kit::moveTo(s->juggler().tween(panel, PANEL_SECONDS), page, panel, end);
    } else {
        // With no juggler to run the slide, the panel is put at its end position directly.
        page.moveTo(panel, end);
    }
}

void FirstPage::setData(kit::From<ClientDataType::TEAM_RES>, const TeamRecord& data) {
    _teamRes = data;
    rebuildTeam();
}

void FirstPage::setData(kit::From<ClientDataType::REWARD_ITEMS_UPDATE>, const JsonRecord& data) {
    // The badge belongs to the reward entry, so its data is ignored while that entry's switch is
    // off.
    if (!rewardsOn()) return;
    drawReward(*data);
}

void FirstPage::drawStoredReward() {
    if (auto stored = dataCenter().get(ClientDataType::REWARD_ITEMS_UPDATE)) drawReward(*stored);
}

// Shows the badge just for an object whose "num" is a number above 0; anything else returns before
// the badge is touched.
void FirstPage::drawReward(const engine::codec::Json& data) {
    kit::CountBadge* badge = _rewardBadge.get();
    if (!badge || !data.is_object()) return;
    auto it = data.find("num");
    if (it == data.end() || !it->is_number()) return;
    const long long num = it->get<long long>();
    if (num <= 0) return;
    badge->show(num);
    setChildIndex(*badge, numChildren() - 1);
}

double FirstPage::nextTarget() {
    std::uniform_real_distribution<double> pick(-ROCK_AMPLITUDE, ROCK_AMPLITUDE);
    const double r = pick(_random);
    // The next swing goes to the other side of the last one.
    return (r > 0 && _shipTargetAngle > 0) || (r < 0 && _shipTargetAngle < 0) ? -r : r;
}

// Turns the ship by one ROCK_STEP per call and ignores the elapsed time, so the pace follows the
// frame rate. A swing from -0.05 to 0.05 takes about 100 calls. Once the target is reached, that
// call picks the next one and the ship rests for a frame.
void FirstPage::advanceTime(double) {
    engine::display::Image* ship = _ship.get();
    if (!ship) return;
    // Zero means no target has been chosen yet; the ship starts to move on the next call.
    if (_shipTargetAngle == 0) {
        _shipTargetAngle = nextTarget();
        return;
    }
    const double rotation = ship->rotation();
    if (_shipTargetAngle > 0) {
        if (rotation < _shipTargetAngle) {
            ship->setRotation(static_cast<float>(rotation + ROCK_STEP));
        } else {
            _shipTargetAngle = nextTarget();
        }
    } else if (rotation > _shipTargetAngle) {
        ship->setRotation(static_cast<float>(rotation - ROCK_STEP));
    } else {
        _shipTargetAngle = nextTarget();
    }
}

void FirstPage::joinClock() {
    // A set _clock means the page is already on a juggler, so repeated calls do not add it twice.
    if (_clock) return;
    if (engine::display::Stage* s = stage()) {
        s->juggler().add(*this);
        _clock = s;
    }
}

void FirstPage::leaveClock() {
    // Uses the stage remembered by joinClock, not stage(), because the page may already be off the
    // stage when this runs.
    if (engine::display::Stage* s = _clock.get()) s->juggler().remove(*this);
    _clock.reset();
}

void FirstPage::addToCache() {
    UIWindow::addToCache();
    leaveClock();
}

void FirstPage::createFromCache() {
    UIWindow::createFromCache();
    // The team may have changed while the page was cached, so the current record is read again
    // before the strip is redrawn.
    _teamRes = dataCenter().get(ClientDataType::TEAM_RES);
    rebuildTeam();
    joinClock();
    if (rewardsOn()) drawStoredReward();
}

void FirstPage::dispose() {
    // The juggler must let go of the page before the base class tears it down, or it would go on
    // calling advanceTime on a disposed page.
    leaveClock();
    _subscriptions.clear();
    _teamRes.reset();
    UIWindow::dispose();
}

engine::display::Image* FirstPage::ship() const { return _ship.get(); }
HomeTeam* FirstPage::homeTeam() const { return _homeTeam.get(); }
components::ToolBarV* FirstPage::toolBar() const { return _toolBar.get(); }
ActivityPanel* FirstPage::activityPanel() const { return _activityPanel.get(); }
engine::display::Sprite* FirstPage::rewardBadge() const { return _rewardBadge.get(); }

}  // namespace client::ui::displays::index
