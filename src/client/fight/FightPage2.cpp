/*
 * Runs a fight on screen from the report to the hand-over to a result page. setData starts the
 * loading of banners, page atlases and fight atlases; when all are in, buildFight makes the first
 * line-up and the battle. From there callbacks drive it: a finished banner starts the next banner,
 * the badge or a round, and a finished round calls createBattleLineup for the next or, after the
 * last, the result timer. _phase keeps building and routing from happening twice in one fight.
 * Cards and animations belong to FightCache and are only borrowed by the effect container.
 */
#include "client/fight/FightPage2.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/Session.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/fight/Battle.h"
#include "client/fight/FightCache.h"
#include "client/fight/FightIntro.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/fight/cards/Frame.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/AtlasItem.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Texture.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tween.h"
#include "engine/ui/UiEventType.h"

namespace client::fight {

using client::net::data::fight::FightReport;
using client::utils::Constants;
namespace kit = client::ui::kit;
namespace units = client::ui::kit::units;
using client::ui::kit::StagePixels;

namespace {

constexpr const char* UI_FIGHT = "ui_fight";
constexpr const char* BG_PREFIX = "ui_quest_bg_";
constexpr float QISHI_OFFSET = 168;
constexpr float BADGE_OFFSET_Y = 13;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
ui::data::WarDataManager& warData() { return *dataCenter().warData; }

}  // namespace

// The id completes the atlas name after BG_PREFIX: a TYPE_BATTLE_FIGHT report gives
// ui_quest_bg_xuezhan. Types without a case share xianren.
std::string FightPage2::getBgId(const FightReport& report) {
    switch (report.type) {
        case FightReport::TYPE_QUEST:
            return ui::data::WarDataManager::getBgId(report.extraChapter());
        case FightReport::TYPE_BATTLE_FIGHT:
            return "xuezhan";
        case FightReport::TYPE_DRUSKLAIXI:
            return "drusklaixi";
        default:
            return "xianren";
    }
}

const char* FightPage2::musicOf(int type) {
    switch (type) {
        case FightReport::TYPE_ARENA_FIGHT:
        case FightReport::TYPE_BATTLE_FIGHT:
        case FightReport::TYPE_KUAFU_ZHANKUANG:
            return common::mp3::MP3Player::MP3_XUEZHAN;
        case FightReport::TYPE_DRUSKLAIXI:
            return common::mp3::MP3Player::MP3_DRUSKLAIXI;
        default:
            return common::mp3::MP3Player::MP3_FIGHT;
    }
}

FightPage2::FightPage2() = default;

FightPage2::~FightPage2() {
    // Destroyed without a dispose (the stage went): the shared cards and animations still go
    // back to the stash, so they are not destroyed with the container.
    Session* session = Session::find();
    // FightCache::instance() would make a cache on demand; here an absent one means there is
    // nothing to give back.
    if (!session || !session->instances().fightCache) return;
    if (auto* container = _effectContainer.get()) session->instances().fightCache->parkAll(*container);
    if (auto* button = _jumpBtn.get()) button->removeFromParent(true);
}

void FightPage2::initialize() {
    // The atlases are named once the banners are in (setData).
}

ui::components::KLButton* FightPage2::skipButton() const { return _jumpBtn.get(); }

std::vector<cards::Frame*> FightPage2::selfLineup() const {
    std::vector<cards::Frame*> out;
    for (const auto& ref : _selfLineup)
        if (auto* card = ref.get()) out.push_back(card);
    return out;
}

std::vector<cards::Frame*> FightPage2::enemyLineup() const {
    std::vector<cards::Frame*> out;
    for (const auto& ref : _enemyLineup)
        if (auto* card = ref.get()) out.push_back(card);
    return out;
}

void FightPage2::setData(const std::string& key, const FightReport& report) {
    (void)key;
    // The page plays from its own copy, shared with the battle, so the caller's report may go
    // away.
    auto copy = std::make_shared<FightReport>(report);
    if (!_sceneBuilt) {
        _report = std::move(copy);
        _bgId = getBgId(*_report);
        startFight();
        return;
    }
    // A new report over a fight already shown (a replay): the same page plays it from its
    // start, on its own background.
    const std::string bgId = getBgId(*copy);
    _report = std::move(copy);
    if (bgId != _bgId) {
        _bgId = bgId;
        _bgLoad = asset::AssetsManage::instance().load(
            ui::components::UIAtlasManager::basePathOf(BG_PREFIX + bgId),
            [this](const asset::AssetOutcome& outcome) { setBackground(outcome.atlas); });
    }
    // The old battle and banners are cleared before startFight replaces the container they draw
    // into.
    teardownFight();
    if (auto* badge = _badge.get()) badge->setVisible(false);
    if (auto* button = _jumpBtn.get()) button->setVisible(false);
    startFight();
    startSkipTick();
}

// Resets the per-fight state, gives the banners a fresh effect container and asks for their
// resources; onIntroLoaded carries on. The handler for stopped banners is set before any banner
// can start. _fightAssetsIn is not reset, so a replay does not wait for atlases that have been
// answered already.
void FightPage2::startFight() {
    _phase = Phase::LOADING;
    _needStartBattle = false;
    _pendingRound = 0;
    _introLoaded = false;
    _resultTick.disconnect();
    FightTimeline::record("fight type " + std::to_string(_report->type) + " rounds " +
                          std::to_string(_report->rounds.size()) + " plays " +
                          std::to_string(_report->playedRoundCount()) + " bg " + _bgId);
    // Borrowed cards and animations leave the old container first, because removeFromParent(true)
    // disposes of what is still in it.
    if (auto* old = _effectContainer.get()) {
        FightCache::instance().parkAll(*old);
        old->removeFromParent(true);
    }
    auto& container = addChild(std::make_unique<engine::display::Sprite>());
    _effectContainer = &container;
    _intro = FightCache::instance().makeIntro(container);
    _intro->setOnEffectStop([this](int index) { oneEffectStopHandler(index); });
    const char* music = musicOf(_report->type);
    FightTimeline::record(std::string("music ") + music);
    common::mp3::MP3Player::getInstance().playMp3(music);
    if (_report->type == FightReport::TYPE_DRUSKLAIXI) warData().jumpRound = 1;
    if (_report->type == FightReport::TYPE_KUAFU_ZHANKUANG) warData().jumpRound = 0;
    _introLoad = _intro->loadRes([this] { onIntroLoaded(); });
}

// Takes effect once per fight. On the first fight the scene does not exist yet, so the atlases are
// requested and initUI builds it later; on a replay the scene stands and only the fight has to be
// built.
void FightPage2::onIntroLoaded() {
    if (_introLoaded) return;
    _introLoaded = true;
    if (_sceneBuilt) {
        buildFight();
        return;
    }
    loadFightAssets();
    addAtlas(UI_FIGHT);
    addAtlas(BG_PREFIX + _bgId);
    // Connected before loadAtlas so that a failure raised during that call is noticed; the check
    // itself waits for callater, outside the manager's signal.
    _atlasErrors = ui::components::UIAtlasManager::getInstance().errorRaised.connect(
        [this](const std::string&) { callater([this] { onUiAtlasError(); }); });
    loadAtlas();
}

// Lets the page go on when an atlas has failed. Both names are looked at: a loaded or failed one
// is settled, and one the manager does not list counts as settled too. With one failed and the
// other still loading, the check repeats until the second is settled, then loadAtlasComplete is
// called from here.
void FightPage2::onUiAtlasError() {
    if (atlasLoadComplete() || disposed()) return;
    const auto& manager = ui::components::UIAtlasManager::getInstance();
    for (const std::string& name : {std::string(UI_FIGHT), BG_PREFIX + _bgId}) {
        if (manager.isLoaded(name)) continue;
        const auto& items = manager.items();
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i->name == name; });
        // Still on its way: looked at again on the next frame, since the manager completes no
        // control one of whose atlases failed.
        if (item != items.end() && !(*item)->failed) {
            callater([this] { onUiAtlasError(); });
            return;
        }
    }
    FightTimeline::record("page atlas failed");
    _atlasErrors.disconnect();
    loadAtlasComplete();
}

// The atlases are shared by all fights, so they are loaded only while the cache lacks them. When
// it has them, buildFight is not called here: the call at the end of initUI finds _fightAssetsIn
// set.
void FightPage2::loadFightAssets() {
    FightCache& cache = FightCache::instance();
    if (cache.assetsLoaded) {
        _fightAssetsIn = true;
        return;
    }
    // Set to the full number before the first load, so that an answer arriving inside load()
    // cannot take the counter to zero too early.
    _fightAssetsPending = 3;
    auto& loader = asset::AssetsManage::instance();
    _assetLoads.push_back(loader.load(CARD_ATLAS, [this](const asset::AssetOutcome& outcome) {
        FightCache::instance().cardAtlas = outcome.atlas;
        onFightAsset();
    }));
    _assetLoads.push_back(loader.load(HIT_ATLAS, [this](const asset::AssetOutcome& outcome) {
        FightCache::instance().commonAttack = outcome.atlas;
        onFightAsset();
    }));
    _assetLoads.push_back(loader.load(LABEL_ATLAS, [this](const asset::AssetOutcome& outcome) {
        if (const auto& atlas = outcome.atlas)
            FightCache::instance().effectnames = {atlas->getTexture("baoji"), atlas->getTexture("gedang"),
                                                  atlas->getTexture("shanbi")};
        onFightAsset();
    }));
}

// Counts answers, failed ones included: 3 falls to 2, then 1, and at 0 the fight can be built. The
// label atlas is judged by its baoji texture alone.
void FightPage2::onFightAsset() {
    if (--_fightAssetsPending > 0) return;
    FightCache& cache = FightCache::instance();
    // A failed atlas is asked for again by the next fight; this one plays without it.
    cache.assetsLoaded = cache.cardAtlas && cache.commonAttack && cache.effectnames.baoji;
    FightTimeline::record(std::string("fight atlases ") + (cache.cardAtlas ? "cards" : "no cards"));
    _fightAssetsIn = true;
    buildFight();
}

// Builds what stays for the life of the page: background, badge and skip button. The page's fights
// come and go on top of it, hence the return when the scene is built already.
void FightPage2::initUI() {
    UIWindow::initUI();
    if (_sceneBuilt) return;
    ui::GameUI* root = ui::GameUI::current();
    if (root)
        _rootTouch = root->addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& event) {
            if (auto* touch = dynamic_cast<engine::display::TouchEvent*>(&event)) touchEventHandle(*touch);
        });
    const auto bgAtlas = getAtlas(BG_PREFIX + _bgId);
    auto& bg = addChildAt(std::make_unique<engine::display::Image>(bgAtlas ? bgAtlas->getTexture("bg") : nullptr), 0);
    _bg = &bg;
    setBackground(bgAtlas);
    const auto fightAtlas = getAtlas(UI_FIGHT);
    if (auto badge = common::KLUtil::getImage("xianshou", fightAtlas)) {
        badge->setScale(units::pictureScale());
        badge->setVisible(false);
        badge->setTouchable(false);
        _badge = &addChild(std::move(badge));
    }
    // The locked look, for both skins; configJumpBtnEnabel swaps them when skipping is allowed.
    auto button = ui::components::KLCommonUI::getButton(fightAtlas, "btn_jump_no", "btn_jump_no");
    button->setVisible(false);
    _subscriptions += button->addEventListener(engine::ui::UiEventType::TRIGGERED,
                                               [this](engine::core::Event&) { btnTouchEventHandle(); });
    // On the root the button lies outside the page's own children, so dispose and the destructor
    // remove it by hand.
    auto& shown = root ? root->addChild(std::move(button)) : addChild(std::move(button));
    // The size has to be settled before cWidth and cHeight place the button against the bottom
    // right corner.
    shown.validateSize();
    shown.setX(float(Constants::StageWidth) - shown.cWidth() - StagePixels::px(10));
    shown.setY(float(Constants::StageHeight) - shown.cHeight() - float(common::KLUtil::numberDPITrans(10)));
    _jumpBtn = &shown;
    startSkipTick();
    _sceneBuilt = true;
    FightTimeline::record("scene built");
    buildFight();
}

// Without an atlas the present picture stays and is only stretched to the stage again.
void FightPage2::setBackground(const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
    auto* bg = _bg.get();
    if (!bg) return;
    if (atlas) bg->setTexture(atlas->getTexture("bg"));
    bg->setX(0);
    bg->setY(0);
    bg->setWidth(float(Constants::StageWidth));
    bg->setHeight(float(Constants::StageHeight));
}

void FightPage2::startSkipTick() {
    if (!SkipGate::ticks(warData().jumpRound)) return;
    _jumpTick = common::TimerManager::getInstance().add(
        common::TimerCallback::bind<&FightPage2::configJumpBtnEnabel>(this), false, 10);
}

// Called at the end of the loading paths; the last one to finish gets past the first line,
// whatever their order. Moving _phase on to PLAYING makes later calls return, so one fight is
// built once.
void FightPage2::buildFight() {
    if (_phase != Phase::LOADING || !_sceneBuilt || !_fightAssetsIn || !_introLoaded) return;
    _phase = Phase::PLAYING;
    if (_report->playedRoundCount() == 0) {
        // Nothing to play: straight to the hand-over.
        FightTimeline::record("fight end");
        _resultTick = common::TimerManager::getInstance().add(
            common::TimerCallback::bind<&FightPage2::showResultPage>(this), true, RESULT_DELAY_TICKS);
        return;
    }
    // The line-up comes before the battle, because a battle ready at once needs cards to fly in.
    // With _battle still empty, createBattleLineup cannot take its end-of-fight branch.
    createBattleLineup(0);
    auto* container = _effectContainer.get();
    // On the first fight the container was added before the badge; raising it lets cards and
    // skills cover the page's other pictures.
    setChildIndex(*container, numChildren() - 1);
    // The battle may call back before make_unique has returned, when _battle is still empty and
    // battleStart would find nothing. The call is noted and made good after setOnRoundOver, so no
    // round can end without a handler.
    _building = true;
    _battle = std::make_unique<Battle>(_report, *container, [this] { onBattleReady(); });
    _building = false;
    _battle->setOnRoundOver([this](int next) { createBattleLineup(next); });
    if (_readyWhileBuilding) {
        _readyWhileBuilding = false;
        onBattleReady();
    }
}

void FightPage2::onBattleReady() {
    if (_building) {
        _readyWhileBuilding = true;
        return;
    }
    FightTimeline::record("battle ready");
    startIntro(FightIntro::FIGHT_START);
    startLineupEnter();
    if (_needStartBattle) battleStart(0);
}

void FightPage2::startIntro(int index) {
    if (!_intro) return;
    FightTimeline::record("banner " + std::to_string(index));
    _intro->startByIndex(index);
}

// The banners chain the fight: 0 leads to 1, 1 to the badge and from there to round 0, while 2 and
// 3 start the round left in _pendingRound.
void FightPage2::oneEffectStopHandler(int index) {
    if (index == FightIntro::FIGHT_START)
        startIntro(1);
    else if (index == 1)
        xianshouAni();
    else
        battleStart(_pendingRound);
}

const engine::display::Image* FightPage2::badge() const { return _badge.get(); }

const engine::display::Sprite* FightPage2::moralePlate(int team) const { return (team == 1 ? _qishi1 : _qishi2).get(); }

void FightPage2::xianshouAni() {
    createQiShiView();
    const auto* first = _report->round(0);
    const int mover = _report->firstMoveTeam();
    FightTimeline::record("badge " + std::to_string(mover));
    auto* badge = _badge.get();
    // Nothing to animate means no onComplete, so the round is started from here.
    if (!badge || !first) {
        battleStart(0);
        return;
    }
    // Beside the mover's morale plate; where that side has none, where the plate would stand.
    const auto& atlas = FightCache::instance().cardAtlas;
    const auto plateTexture = atlas ? atlas->getTexture(mover == 1 ? "qishi1_bg" : "qishi2_bg") : nullptr;
    const float plateHeight = plateTexture ? plateTexture->height() * units::pictureScale() : 0;
    const engine::display::Sprite* plate = (mover == 1 ? _qishi1 : _qishi2).get();
    const float plateY = plate ? plate->y() : (float(Constants::StageHeight) - plateHeight) / 2;
    // Team 2's plate begins where team 1's ends, so its badge is mirrored: it grows and stands
    // to the left of that line, beside the plate instead of over it.
    badge->setPivotX(mover == 1 ? 0 : badge->width() / badge->scaleX());
    badge->setX(mover == 1 ? StagePixels::px(QISHI_OFFSET)
                           : float(Constants::StageWidth) - StagePixels::px(QISHI_OFFSET));
    badge->setY(plateY + StagePixels::px(BADGE_OFFSET_Y));
    badge->setScale(units::pictureScale(2));
    badge->setVisible(true);
    setChildIndex(*badge, numChildren() - 2);
    // The juggler is the stage's and can outlast the page, so the callback looks the page up again
    // before using it.
    engine::core::NodeRef<FightPage2> self(this);
    FightCache::juggler()
        .tween(*badge, BADGE_SECONDS, "easeInOut")
        .animate("scale", units::pictureScale())
        .onComplete([self] {
            if (FightPage2* page = self.get(); page && !page->disposed()) page->battleStart(0);
        });
}

// A team without a shown name gets no plate. In a TYPE_QUEST fight team 2's morale is hidden
// behind a question mark.
void FightPage2::createQiShiView() {
    const auto* first = _report->round(0);
    if (!first) return;
    const bool story = _report->type == FightReport::TYPE_QUEST;
    if (!first->team1.shownName().empty())
        _qishi1 = createQiShiSp(first->team1.shownName(), true, std::to_string(first->team1.qishi));
    if (!first->team2.shownName().empty())
        _qishi2 = createQiShiSp(first->team2.shownName(), false,
                                story ? std::string("?") : std::to_string(first->team2.qishi));
}

engine::display::Sprite* FightPage2::createQiShiSp(const std::string& name, bool self, const std::string& shown) {
    FightTimeline::record("morale " + std::string(self ? "1 " : "2 ") + shown + " " + name);
    auto owned = std::make_unique<engine::display::Sprite>();
    owned->setTouchable(false);
    // Below the badge and the effect container.
    auto* badge = _badge.get();
    // Inserting at the badge's index pushes the badge up by one: with the badge at 1, the plate
    // takes 1 and the badge moves to 2.
    const int index = badge ? getChildIndex(*badge) : std::max(0, numChildren() - 1);
    engine::display::Sprite& panel = addChildAt(std::move(owned), index);
    const char* region = self ? "qishi1_bg" : "qishi2_bg";
    const auto& atlas = FightCache::instance().cardAtlas;
    // The first builder only measures the plate; the second needs that size as its area, so that
    // topRight counts from the plate's right edge.
    const kit::Size plate = kit::Builder(panel, atlas, _subscriptions).regionSize(region);
    const kit::Builder build(panel, atlas, _subscriptions, {0, 0, plate.width, plate.height});
    // The team's name stands above the plate, as a tag on it: it goes in first, so the plate's
    // picture is not the ground it is read on. Team 1's lines read from the left, team 2's from
    // the right.
    kit::TextStyle style;
    style.size = float(FontSize::NORMAL());
    style.markup = false;
    style.hAlign = self ? engine::display::TextField::HAlign::LEFT : engine::display::TextField::HAlign::RIGHT;
    kit::TextStyle nameStyle = style;
    nameStyle.color = 0xFFFF66;
    nameStyle.vAlign = engine::display::TextField::VAlign::BOTTOM;
    kit::TextStyle moraleStyle = style;
    moraleStyle.color = 0xFFFFFE;
    build.text(name, {270, 45}, self ? kit::at(55, -40) : kit::topRight(-55, -40), nameStyle);
    build.image(region, kit::at(0, 0));
    build.text(shown, {100, 45}, self ? kit::at(55, 15) : kit::topRight(-55, 15), moraleStyle);
    // Team 1's plate at the left edge; team 2's begins where team 1's ends.
    const kit::Builder page(*this, nullptr, _subscriptions);
    page.moveTo(panel, kit::centreLeft(self ? 0 : page.width() - QISHI_OFFSET), plate);
    return &panel;
}

// A start that comes before the battle is ready is only remembered; onBattleReady then starts
// round 0.
void FightPage2::battleStart(int round) {
    if (_battle && _battle->ready()) {
        _needStartBattle = false;
        _battle->start(round, selfLineup(), enemyLineup());
    } else {
        _needStartBattle = true;
    }
}

void FightPage2::unlinkLineups() {
    for (auto* card : selfLineup()) card->setLink(false);
    for (auto* card : enemyLineup()) card->setLink(false);
    _selfLineup.clear();
    _enemyLineup.clear();
}

// Receives the index of the next round, from buildFight with 0 and then from each round's end. The
// old line-up is released first so that its cards can serve the new one. With 2 played rounds, the
// end of round 1 passes 2, and 2 >= 2 ends the fight.
void FightPage2::createBattleLineup(int round) {
    unlinkLineups();
    if (_battle && round >= _report->playedRoundCount()) {
        // Called from the last round's end: the battle goes once that call has returned.
        _battle->clear();
        auto ended = std::shared_ptr<Battle>(std::move(_battle));
        // The empty lambda exists for its capture, which holds the battle until the round's call
        // has unwound; a shared_ptr keeps the lambda copyable.
        callater([ended] {});
        FightTimeline::record("fight end");
        _resultTick = common::TimerManager::getInstance().add(
            common::TimerCallback::bind<&FightPage2::showResultPage>(this), true, RESULT_DELAY_TICKS);
        return;
    }
    const auto* record = _report->round(round);
    if (!record) return;
    FightCache& cache = FightCache::instance();
    const int count1 = int(record->team1.members.size());
    const int count2 = int(record->team2.members.size());
    // Runs to the larger team: with 3 against 5 members, i goes up to 4 and the shorter side's
    // absent members are passed over.
    for (int i = 0; i < count1 || i < count2; ++i) {
        for (bool self : {true, false}) {
            const auto* member = (self ? record->team1 : record->team2).member(i);
            if (!member) continue;
            const int count = self ? count1 : count2;
            cards::Frame* card = cache.freeFrame(member->face);
            if (card) {
                // Linked before the next search, so a second member with the same face gets a card
                // of its own.
                card->setLink(true);
                card->setTeamPlace(count, i, self);
            } else {
                card = &cache.newFrame(count, i, self);
                card->setLink(true);
                card->setRoleId(member->face);
            }
            card->setRoleName(member->name.value_or(""));
            card->setHp(member->hp);
            (self ? _selfLineup : _enemyLineup).emplace_back(card);
        }
    }
    FightTimeline::record("lineup " + std::to_string(round) + " self " + std::to_string(count1) + " enemy " +
                          std::to_string(count2));
    if (round > 0) {
        _pendingRound = round;
        // Banner 1 belongs to round 0, so round 1 gets 2 and round 2 gets 3; later rounds repeat
        // 3, the last banner.
        startIntro(std::min(round + 1, FightIntro::COUNT - 1));
        startLineupEnter();
    }
}

void FightPage2::startLineupEnter() {
    auto* container = _effectContainer.get();
    if (!container) return;
    auto& juggler = FightCache::juggler();
    for (bool self : {true, false}) {
        for (auto* card : self ? selfLineup() : enemyLineup()) {
            // Self cards start below the stage and enemy cards above it, then both fly to their
            // places.
            card->setY(self ? float(Constants::StageHeight) + StagePixels::px(100) : StagePixels::px(-200));
            FightCache::moveInto(*card, *container);
            // A tween left from earlier would pull the card against the new one.
            juggler.removeTweens(*card);
            juggler.tween(*card, FLY_IN_SECONDS, "easeOutBack").moveTo(card->toX(), card->toY());
        }
    }
    FightTimeline::record("flyin");
}

// Runs on the skip timer until the gate lets go, then stops the timer and unlocks the button.
// Without a button the tick is still counted.
void FightPage2::configJumpBtnEnabel() {
    auto* button = _jumpBtn.get();
    if (_skipGate.tick(warData().jumpRound) && button) {
        button->setEnabled(true);
        _jumpTick.disconnect();
        button->setDefaultSkin(common::KLUtil::getImage("btn_jump", FightCache::instance().cardAtlas));
        button->setDownSkin(common::KLUtil::getImage("btn_jump", FightCache::instance().cardAtlas));
        _skipGate.open();
        FightTimeline::record("skip allowed");
    }
}

// A tap outside the button shows or hides it; a tap on it changes nothing here, so the button is
// still there for its own trigger.
void FightPage2::touchEventHandle(engine::display::TouchEvent& event) {
    ui::GameUI* root = ui::GameUI::current();
    if (!root) return;
    const engine::display::Touch* touch = event.getTouch(*root, engine::display::TouchPhase::ENDED);
    if (!touch) return;
    event.stopPropagation();
    auto* button = _jumpBtn.get();
    if (!button || touch->isTouching(*button)) return;
    button->setVisible(!button->visible());
}

void FightPage2::btnTouchEventHandle() {
    if (!_skipGate.allowed()) {
        FightTimeline::record("skip refused");
        croe::GameHandle::getInstance().addSystemNotice(SKIP_REFUSED);
        return;
    }
    FightTimeline::record("skip");
    clearPlayback();
    showResultPage();
}

void FightPage2::clearPlayback() {
    if (_intro) {
        // A banner cut short reports its stop: nothing may start from it now.
        _intro->setOnEffectStop({});
        _intro->clear();
    }
    _intro.reset();
    _introLoad.disconnect();
    if (_battle) {
        _battle->clear();
        // A round may be on the call stack (a skip from its hand-over): it goes after this turn.
        auto ended = std::shared_ptr<Battle>(std::move(_battle));
        callater([ended] {});
    }
}

void FightPage2::teardownFight() {
    clearPlayback();
    unlinkLineups();
    if (auto* panel = _qishi1.get()) panel->removeFromParent(true);
    if (auto* panel = _qishi2.get()) panel->removeFromParent(true);
}

void FightPage2::skipFightScene() { clearPlayback(); }

// Reached by the result timer or by a skip; the first to come routes and the phase stops the
// other. The branches are tried in order, and a type whose target page or hook is absent falls
// through to the plain result view.
void FightPage2::showResultPage() {
    if (_phase == Phase::ROUTED) return;
    _phase = Phase::ROUTED;
    _resultTick.disconnect();
    common::mp3::MP3Player::getInstance().playMp3(common::mp3::MP3Player::MP3_BG);
    const int type = _report->type;
    const auto& setting = GlobalVars::setting();
    const bool openCJFP = setting && setting->openCJFP;
    auto& hooks = dataCenter().hooks;
    ui::GameUI* root = ui::GameUI::current();
    // Where a report type leads back to a page or a feature that is not part of this build,
    // the result page shows instead: it has a way back, an empty battlefield has none.
    const auto registered = [root](const std::string& uiType) { return root && root->entriesOf(uiType); };
    if (type == FightReport::TYPE_KUAFU_ZHANKUANG && registered(ui::data::KLUiType::PK_PAGE)) {
        FightTimeline::record("route 05");
        warData().jumpRound = ui::data::WarDataManager::JUMP_ROUND_REST;
        clearPlayback();
        root->swapPage(ui::data::KLUiType::PK_PAGE);
    } else if (type == FightReport::TYPE_DRUSKLAIXI && hooks.showDruskPrizeNow &&
               registered(ui::data::KLUiType::DRUSK_FIGHT_PAGE)) {
        FightTimeline::record("route drusk prize");
        hooks.showDruskPrizeNow();
    } else if (openCJFP && type == FightReport::TYPE_SKILL_ROBBERY && hooks.onRobberyFightOver) {
        FightTimeline::record("route robbery");
        hooks.onRobberyFightOver();
    } else if (openCJFP && type == FightReport::TYPE_ARENA_FIGHT && registered(ui::data::KLUiType::PK_PAGE)) {
        FightTimeline::record("route 05 arena window");
        root->swapPage(ui::data::KLUiType::PK_PAGE);
        ui::data::openWindow(ui::data::FightDataManager::ARENA_RESULT_WINDOW, {_report, _report->result.winner == 1});
    } else {
        // jumpRound goes back to its resting value on this path as well as in the PK_PAGE branch,
        // since startFight had set it to 0.
        if (type == FightReport::TYPE_KUAFU_ZHANKUANG) warData().jumpRound = ui::data::WarDataManager::JUMP_ROUND_REST;
        FightTimeline::record("route 0701");
        if (root) root->createFightResultView(*_report);
    }
}

// Playback is torn down while the container still lives, then the shared pictures are parked, then
// the container is removed; the base class comes last.
void FightPage2::dispose() {
    if (disposed()) return;
    teardownFight();
    _rootTouch.disconnect();
    if (auto* button = _jumpBtn.get()) button->removeFromParent(true);
    _jumpBtn.reset();
    if (auto* badge = _badge.get()) badge->removeFromParent(true);
    if (auto* container = _effectContainer.get()) {
        FightCache::instance().parkAll(*container);
        container->removeFromParent(true);
    }
    // Timers and loads hold callbacks into this page and must not fire after it.
    _jumpTick.disconnect();
    _resultTick.disconnect();
    _assetLoads.clear();
    _bgLoad.disconnect();
    UIWindow::dispose();
}

}  // namespace client::fight
