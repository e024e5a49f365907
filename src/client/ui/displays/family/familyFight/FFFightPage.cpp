/*
 * Plays one report as a chain of callbacks. setData keeps the report and loads the opening effect,
 * then the atlases; initUI builds the rows of every round and shows round 0. When a round's last
 * row has slid in, onRowArrived starts the driver, but for round 0 it first creates and loads it,
 * and the opening effect plays before the fight. The driver's round-over callback shows the next
 * round or ends the replay. _ended, set by endReplay and dispose, makes late row, effect and round
 * callbacks do nothing.
 */
#include "client/ui/displays/family/familyFight/FFFightPage.h"

#include <algorithm>
#include <cmath>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/fight/FightPage2.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/skills/Battle.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/family/familyFight/FFBattle.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Units.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/EventType.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::family::familyFight {

using skills::effects::EffectFactory;

namespace {

constexpr const char* UI_FIGHT = "ui_fight";
constexpr const char* BG_ATLAS = "ui_quest_bg_xuezhan";
constexpr const char* SKIP_SKIN = "fm_ui_btn_jump1";
constexpr const char* SKIP_DOWN = "fm_ui_btn_jump2";
constexpr const char* GATE_LINE = "当前：第{0}关";
constexpr const char* TEAM_LINE = "队伍：";
constexpr const char* ATTR_ICONS[] = {"hp+", "attack+", "define+", "mp+"};
// The info block: its lowest line's bottom this far above the stage's bottom.
constexpr float INFO_BOTTOM = 80;
constexpr float INFO_LINE = 34;

ui::data::WarDataManager& warData() { return *croe::GameHandle::getInstance().data().warData; }

kit::TextStyle infoStyle() { return {.size = float(FontSize::NORMAL()), .color = 0xFFFFFF, .markup = false}; }

}  // namespace

int FFFightPage::jumpRoundOf(int type) { return type == FFFightReport::TYPE_DRUSKLAIXI ? 1 : 0; }

FFFightPage::FFFightPage() {
    isNoTopBoard = true;
    // buildRounds makes its face icons under this pool's id, so the handle is held until dispose
    // has let the rows go.
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool();
}

// dispose may have run before; its disposed() check makes this second call do nothing.
FFFightPage::~FFFightPage() { dispose(); }

// An index out of range counts as 0 rows, also the -1 that _round holds before the first round, so
// row() gives null for it without a check of its own.
int FFFightPage::rowCount(int round) const {
    return round >= 0 && std::size_t(round) < _rounds.size() ? int(_rounds[std::size_t(round)].rows.size()) : 0;
}

FFFightRoleCell* FFFightPage::row(int round, int i) const {
    if (i < 0 || i >= rowCount(round)) return nullptr;
    return _rounds[std::size_t(round)].rows[std::size_t(i)].get();
}

components::KLButton* FFFightPage::skipButton() const { return _skipBtn.get(); }

std::string FFFightPage::gateLine() const {
    const auto* text = _gateText.get();
    return text ? text->text() : std::string();
}

std::string FFFightPage::teamLine() const {
    const auto* text = _teamText.get();
    return text ? text->text() : std::string();
}

std::array<std::string, 4> FFFightPage::attrTexts() const {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* label = _attrs[i].get()) texts[i] = label->text();
    return texts;
}

void FFFightPage::setData(const std::string&, const FFFightReport& report) {
    // One report per page: the page is made anew for every replay.
    if (_hasReport) return;
    _hasReport = true;
    _report = report;
    _jumpRound = jumpRoundOf(_report.type);
    _effectContainer = &addChild(std::make_unique<engine::display::Sprite>());
    _effects = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{EffectFactory::KEY_FightStart}}, _effectContainer.get());
    _effects->setFuncOneEffectStop([this](int index) { onEffectStop(index); });
    // The atlases are asked for only once the effect's resources are in.
    _effects->loadRes([this] {
        addAtlas(UI_FIGHT);
        addAtlas(BG_ATLAS);
        loadAtlas();
    });
    common::mp3::MP3Player::getInstance().playMp3(::client::fight::FightPage2::musicOf(_report.type));
}

void FFFightPage::initUI() {
    UIWindow::initUI();
    // Without a report, or on a repeated call, only the base class's part runs.
    if (_built || !_hasReport) return;
    _built = true;
    if (GameUI* root = GameUI::current())
        _rootTouch = root->addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& event) {
            if (auto* touch = dynamic_cast<engine::display::TouchEvent*>(&event)) onTouch(*touch);
        });
    const auto fightAtlas = getAtlas(UI_FIGHT);
    const kit::Builder page(*this, fightAtlas, _subscriptions);
    if (auto* bg = page.withAtlas(getAtlas(BG_ATLAS)).skin(kit::picture("bg"), page.fill())) {
        bg->setTouchable(true);
        // The effect container has been a child since setData, so the background must be sent to
        // the bottom or it would cover it.
        setChildIndex(*bg, 0);
        setBg(bg);
    }
    if (GameUI* root = GameUI::current()) {
        auto button = components::KLCommonUI::getButton(fightAtlas, SKIP_SKIN, SKIP_SKIN);
        // Hidden at first: onTouch brings it up on a tap elsewhere. The button hangs on the root,
        // not on this page, so dispose has to remove it separately.
        button->setVisible(false);
        _subscriptions += button->addEventListener(engine::ui::UiEventType::TRIGGERED,
                                                   [this](engine::core::Event&) { onSkipTapped(); });
        const kit::Builder over(*root, fightAtlas, _subscriptions);
        auto& shown = over.add(std::move(button), kit::bottomCentre(0, -kit::units::dpi(10)));
        _skipBtn = &shown;
    }
    _rowPanel = &addChild(std::make_unique<engine::display::Sprite>());
    _info = &addChild(std::make_unique<engine::display::Sprite>());
    // The timer runs only for a skip setting that needs ticks; tickSkip disconnects it once the
    // skip is open.
    if (::client::fight::SkipGate::ticks(_jumpRound))
        _skipTick = common::TimerManager::getInstance().add(common::TimerCallback::bind<&FFFightPage::tickSkip>(this),
                                                            false, 10);
    buildRounds();
    // The row panel and the info block were added after the effect container and would otherwise
    // hide the fight.
    if (auto* effects = _effectContainer.get()) setChildIndex(*effects, numChildren() - 1);
    if (_rounds.empty()) {
        // Nothing to play: straight back, once the page is on stage.
        _emptyEnd.start(*this, 0, [this] { endReplay(); });
        return;
    }
    showRound(0);
}

// Builds the rows of all rounds ahead, because the driver made after round 0's slide takes the
// faces of the whole replay at once. The rows wait in owned until showRound moves them into the
// panel.
void FFFightPage::buildRounds() {
    const auto atlas = getAtlas(UI_FIGHT);
    const auto& rounds = _report.rounds.value();
    _rounds.clear();
    _rounds.resize(rounds.size());
    // Both sides get one list per round up front, so the references taken in the loop stay valid
    // while the lists fill.
    for (auto& side : _faces) side.assign(rounds.size(), {});
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const FFFightReportRound& round = rounds[r];
        // The larger team sets the number of rows: with 3 fighters against 5 there are 5 rows, and
        // the left side of rows 3 and 4 stays empty.
        const std::size_t n = std::max(round.team1.members.size(), round.team2.members.size());
        auto& left = _faces[0][r];
        auto& right = _faces[1][r];
        for (std::size_t i = 0; i < n; ++i) {
            auto row = std::make_unique<FFFightRoleCell>(atlas, true, round.showBuff);
            FFFightRoleCell::Data data;
            for (int team : {1, 2}) {
                const FFFightMember* member = round.side(team).member(int(i));
                auto& faces = team == 1 ? left : right;
                // A continuing left team plays over the faces of the round before: the same
                // pictures, which stay on screen; a position it never had shows none.
                if (!member) {
                    // The null entry keeps the index in the list equal to the position in the
                    // team.
                    faces.push_back(nullptr);
                    continue;
                }
                FFFightRoleCell::Role role;
                role.name = member->shownName();
                role.hp = member->hp;
                if (team == 2 || round.showBuff) {
                    auto icon = std::make_unique<client::common::image::RIFaceIcon>(member->face, _pool.id());
                    // The plain pointer is noted before the icon moves into the role; the list of
                    // faces owns nothing.
                    faces.push_back(icon.get());
                    role.head = std::move(icon);
                } else {
                    // Faces carry on through several rounds: if round 0 shows buffs and rounds 1
                    // and 2 do not, round 1 takes round 0's pointers and round 2 takes the same
                    // ones from round 1. In round 0 there is nothing before, so the entry is null.
                    const auto& before = r > 0 ? _faces[0][r - 1] : std::vector<engine::display::DisplayObject*>{};
                    faces.push_back(i < before.size() ? before[i] : nullptr);
                }
                (team == 1 ? data.role1 : data.role2) = std::move(role);
            }
            row->setData(std::move(data));
            // Must come before the move in the next line, which empties row. This reference lets
            // row() find the row after showRound has given it to the panel.
            _rounds[r].rows.emplace_back(row.get());
            _rounds[r].owned.push_back(std::move(row));
        }
    }
}

void FFFightPage::showRound(int round) {
    auto* panel = _rowPanel.get();
    if (!panel || _ended || round < 0 || std::size_t(round) >= _rounds.size()) return;
    const FFFightReportRound& record = _report.rounds.value()[std::size_t(round)];
    _round = round;
    Round& shown = _rounds[std::size_t(round)];
    const int n = int(shown.owned.size());
    // Both counters are set before any slide starts, since onRowArrived compares them.
    _rowsExpected = n;
    _rowsArrived = 0;
    // The rows of earlier rounds: gone when the left team enters afresh, else stripped to
    // their left faces, over which this round plays.
    for (int i = panel->numChildren() - 1; i >= 0; --i) {
        // Counting down keeps the indices still to visit valid when a dispose takes a row out of
        // the panel.
        auto* old = dynamic_cast<FFFightRoleCell*>(panel->getChildAt(i));
        if (!old) continue;
        if (record.showBuff)
            old->dispose();
        else
            old->remvoeDis();
    }
    const kit::Builder rows(*panel, getAtlas(UI_FIGHT), _subscriptions);
    // Centres the block of rows: 3 rows take 3 * 110 + 2 * 2 = 334, so in a height of 800 the
    // first starts at floor(466 / 2) = 233.
    const float total = float(ROW_HEIGHT * n + (n - 1) * ROW_GAP);
    const float top = std::floor((rows.height() - total) / 2);
    float y = top;
    for (int i = 0; i < n; ++i) {
        auto& owned = shown.owned[std::size_t(i)];
        if (!owned) continue;
        // Below the rows already there: the faces kept from the round before stay on top.
        FFFightRoleCell& row = panel->addChildAt(std::move(owned), 0);
        rows.moveTo(row, kit::at(0, y));
        y += row.designHeight() + ROW_GAP;
        // Rows 0, 1 and 2 get 0, 100 and 200 ms, so they come in one after the other. The round is
        // captured so that an arrival can be matched with the round on show.
        row.startMoveAni(i * SLIDE_STEP_MS, i, [this, round](int) { onRowArrived(round); });
    }
    showInfo(record);
    if (auto* effects = _effectContainer.get()) setChildIndex(*effects, numChildren() - 1);
    // A round without rows has nothing to wait for.
    if (n == 0) {
        // With 0 expected, onRowArrived skips its count and goes straight on to the fight.
        _rowsExpected = 0;
        onRowArrived(round);
    }
}

void FFFightPage::showInfo(const FFFightReportRound& round) {
    auto* info = _info.get();
    if (!info) return;
    while (info->numChildren() > 0) info->getChildAt(0)->dispose();
    const kit::Builder box(*info, GameUI::atlas_icon(), _subscriptions);
    auto& team = box.text(TEAM_LINE + round.team1.shownName(), kit::area(300, INFO_LINE).left(20).bottom(INFO_BOTTOM),
                          infoStyle());
    // The gate stands one line above the team: its bottom is at 80 + 34 = 114, the team's at 80.
    auto& gate = box.text(Lang::substitute(GATE_LINE, {round.gate}),
                          kit::area(300, INFO_LINE).left(20).bottom(INFO_BOTTOM + INFO_LINE), infoStyle());
    _gateText = &gate;
    _teamText = &team;
    for (std::size_t i = 0; i < _attrs.size(); ++i) {
        // Two columns by two lines: labels 0 and 1 stand side by side in the upper line, 2 and 3
        // in the lower. With a box height of 960 the lines are at 960 - 80 - 68 = 812 and 960 - 80
        // - 34 = 846.
        const float x = i % 2 == 0 ? 330 : 480;
        const float y = box.height() - INFO_BOTTOM - INFO_LINE * float(2 - i / 2);
        _attrs[i] = &box.put(kit::iconLabel({.width = 140,
                                             .icon = ATTR_ICONS[i],
                                             .text = std::to_string(round.attr(int(i))),
                                             .fontSize = FontSize::NORMAL(),
                                             .colour = 0xFFFFFF}),
                             kit::at(x, y));
    }
}

void FFFightPage::onRowArrived(int round) {
    // An arrival that belongs to a round no longer on show must not count for the present one.
    if (_ended || round != _round) return;
    // Of three expected rows the first two calls return here and the third goes on.
    if (_rowsExpected > 0 && ++_rowsArrived < _rowsExpected) return;
    _rowsExpected = -1;
    // Later rounds reuse the driver made for round 0 and only start their own part.
    if (round != 0) {
        if (_battle) _battle->start(round);
        return;
    }
    skills::BattleCells faces;
    for (std::size_t side = 0; side < 2; ++side)
        for (const auto& list : _faces[side]) faces.sides[side].push_back(list);
    _battle = FFBattle::make(_report.rounds.value(), _effectContainer.get(), std::move(faces));
    // The callbacks are set before loading begins, so they are in place when the fight starts.
    _battle->setRoundOverFunc([this](int r) { onRoundOver(r); });
    _battle->setSkillOverFunc([this](int r, int a) { onSkillOver(r, a); });
    _battle->loadRes([this] { onBattleLoaded(); });
}

void FFFightPage::onBattleLoaded() {
    if (_ended || !_effects) return;
    // Entry 0 is the opening effect, the only one in the set; when it stops, onEffectStop starts
    // round 0.
    _effects->startByIndex(0);
}

void FFFightPage::onEffectStop(int) {
    if (_ended || !_battle) return;
    _battle->start(0);
}

// Takes a finished action's damage off the rows. A hit with pos 1 and damage 300 in an action with
// toTeam 2 becomes addDamage(2, 300) on row 1; a position without a row is passed over. Special
// rounds leave the rows as they are.
void FFFightPage::onSkillOver(int round, int action) {
    const FFFightReportRound* record = _report.round(round);
    if (!record || record->isSpecial) return;
    const FFFightReportOne* one = record->fight.at(action);
    if (!one) return;
    const auto& hits = one->toList.value();
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        if (auto* target = row(round, hit->pos)) target->addDamage(one->toTeam, hit->damage);
}

void FFFightPage::onRoundOver(int round) {
    if (_ended) return;
    // With three rounds, the ends of rounds 0 and 1 lead to the next one and the end of round 2
    // closes the replay.
    if (round >= int(_rounds.size()) - 1) {
        endReplay();
        return;
    }
    showRound(round + 1);
}

void FFFightPage::tickSkip() {
    auto* button = _skipBtn.get();
    // tick stands first in the condition so that the gate is advanced on every call, with or
    // without a button.
    if (!_skip.tick(_jumpRound) || !button) return;
    button->setEnabled(true);
    _skipTick.disconnect();
    const auto atlas = getAtlas(UI_FIGHT);
    button->setDefaultSkin(common::KLUtil::getImage(SKIP_SKIN, atlas));
    button->setDownSkin(common::KLUtil::getImage(SKIP_DOWN, atlas));
    // From here on onSkipTapped finds the skip allowed; until then a tap only brings the notice.
    _skip.open();
}

void FFFightPage::onSkipTapped() {
    if (_ended) return;
    if (!_skip.allowed()) {
        croe::GameHandle::getInstance().addSystemNotice(SKIP_REFUSED);
        return;
    }
    dropPlayback();
    endReplay();
}

void FFFightPage::onTouch(engine::display::TouchEvent& event) {
    GameUI* root = GameUI::current();
    auto* button = _skipBtn.get();
    if (!root || !button) return;
    const engine::display::Touch* touch = event.getTouch(*root, engine::display::TouchPhase::ENDED);
    // A tap on the button itself is left to its own listener; a tap anywhere else shows or hides
    // it.
    if (!touch || touch->isTouching(*button)) return;
    button->setVisible(!button->visible());
}

// Can be called repeatedly, as a skip does through endReplay: the pointers are reset, so the next
// call finds nothing, and callbacks that test them stop.
void FFFightPage::dropPlayback() {
    if (_effects) {
        _effects->clear();
        _effects.reset();
    }
    if (_battle) {
        _battle->stop();
        _battle->clear();
        _battle.reset();
    }
}

void FFFightPage::endReplay() {
    if (_ended) return;
    // Set before anything else, so that of the last round, a skip and the empty-report timer only
    // the first to come changes the music and the page.
    _ended = true;
    common::mp3::MP3Player::getInstance().playMp3(common::mp3::MP3Player::MP3_BG);
    // The end puts the fight screens' shared skip setting to rest, as a fight page's end does.
    warData().jumpRound = ui::data::WarDataManager::JUMP_ROUND_REST;
    dropPlayback();
    if (GameUI* root = GameUI::current()) root->swapPage(ui::data::KLUiType::FAMILY_CHUANGGUAN_PAGE);
}

void FFFightPage::dispose() {
    if (disposed()) return;
    // Set directly instead of through endReplay, as disposing must not swap the page or change the
    // music.
    _ended = true;
    _emptyEnd.cancel();
    if (auto* info = _info.get()) info->dispose();
    _info.reset();
    // The touch listener sits on the root and would outlive the page, calling into it, if it
    // stayed connected.
    _rootTouch.disconnect();
    if (auto* button = _skipBtn.get()) button->removeFromParent(true);
    _skipBtn.reset();
    if (auto* panel = _rowPanel.get()) panel->dispose();
    _rowPanel.reset();
    dropPlayback();
    if (auto* effects = _effectContainer.get()) effects->dispose();
    _effectContainer.reset();
    // Frees the rows of rounds that were never shown; those already shown had passed to the panel.
    _rounds.clear();
    for (auto& side : _faces) side.clear();
    _skipTick.disconnect();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family::familyFight
