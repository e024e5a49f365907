/*
 * Runs a scripted fight as a chain of callbacks: rows slide in, a timer speaks the lines one by
 * one, a banner plays, and its end starts that round of the battle. When a battle round ends, the
 * next round's rows go up and the chain starts again. The first round also waits for the battle's
 * resources, which may arrive before or after the slide-in ends. _fightRoundId names the round on
 * screen, and the rows, icons, lines and line counters are all indexed by round.
 */
#include "client/ui/displays/fight/StoryFightPage.h"

#include <cmath>

#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/skills/Battle.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/displays/fight/FightRoleCell.h"
#include "client/ui/displays/fight/FightSpeekText.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::ui::displays::fight {

using skills::effects::EffectFactory;
using utils::Constants;

namespace {
// Also the length of _aryMoveEndOK, so a round tested against it may index that array.
constexpr int ROUNDS_SHOWN = 3;
// The banner that opens a round: the fight start before round 0, then round two and three.
int bannerOf(int round) { return round == 0 ? 0 : round + 1; }
}  // namespace

StoryFightPage::StoryFightPage(int bgType) : UIWindow(bgType) {
    isNoTopBoard = true;
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool();
}

StoryFightPage::~StoryFightPage() { dispose(); }

// A round out of range has 0 rows; row() relies on this to refuse such a round before it indexes
// _cells.
int StoryFightPage::rowCount(int round) const {
    return round >= 0 && std::size_t(round) < _cells.size() ? int(_cells[std::size_t(round)].size()) : 0;
}

FightRoleCell* StoryFightPage::row(int round, int i) const {
    if (i < 0 || i >= rowCount(round)) return nullptr;
    return _cells[std::size_t(round)][std::size_t(i)].get();
}

void StoryFightPage::setData(const std::string&, const engine::codec::Json& data) {
    // Data without a usable id plays the three-round script.
    const auto* id = data.is_object() && data.contains("id") ? &data["id"] : nullptr;
    // A missing or non-numeric id becomes 0 and a fraction is cut off, so 1.9 plays script 1. The
    // field starts at -1 for no data yet, and initUI builds the fight only from 0 up.
    _playerId = id && id->is_number() ? int(id->get<double>()) : 0;
    if (atlasLoadComplete()) {
        if (!_built) createUIByFight(_playerId);
        return;
    }
    // A second call while loading is under way only changes the id; the banners and atlases are
    // not requested again.
    if (_banners) return;
    _bannerContainer = &addChild(std::make_unique<engine::display::Sprite>());
    // The order matters: entry 0 is the fight start and entries 1 to 3 are the starts of rounds 0
    // to 2. bannerOf and onBannerStop calculate with these positions.
    _banners = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{EffectFactory::KEY_FightStart},
                                                       {EffectFactory::KEY_RoundStart, 0},
                                                       {EffectFactory::KEY_RoundStart, 1},
                                                       {EffectFactory::KEY_RoundStart, 2}},
        _bannerContainer.get());
    _banners->setFuncOneEffectStop([this](int index) { onBannerStop(index); });
    _banners->loadRes([this] {
        addAtlas("ui_fight");
        addAtlas("ui_game_start_bg");
        loadAtlas();
    });
}

void StoryFightPage::loadAtlasComplete() { UIWindow::loadAtlasComplete(); }

void StoryFightPage::initUI() {
    UIWindow::initUI();
    if (auto bg = client::common::KLUtil::getImage("bg", getAtlas("ui_game_start_bg"))) {
        bg->setWidth(float(Constants::StageWidth));
        bg->setHeight(float(Constants::StageHeight));
        bg->setTouchable(true);
        setBg(&addChild(std::move(bg)));
    }
    // The fight may already have been built by setData, so _built keeps it from being made twice.
    if (_playerId >= 0 && !_built) createUIByFight(_playerId);
}

// Makes the rows of every round at once, because the battle is given the icons of all rounds when
// it is constructed. Rows of later rounds wait in _cellsOwned until createRoleCellByRound puts
// them on the page.
void StoryFightPage::createUIByFight(int id) {
    _built = true;
    _report = StoryFightScript::report(id);
    _talk = StoryFightScript::getTalkById(id);
    _talkNext.assign(_talk.size(), 0);
    const auto atlas = getAtlas("ui_fight");
    const int rounds = std::min<int>(_report.result.round, ROUNDS_SHOWN);
    // Limits the rounds to those the result counts, those the page can show and those the report
    // really holds.
    const int rounds2 = std::min<int>(rounds, int(_report.rounds.size()));
    _cellsOwned.clear();
    _cellsOwned.resize(std::size_t(rounds2));
    _cells.assign(std::size_t(rounds2), {});
    for (auto& side : _teamCells) side.assign(std::size_t(rounds2), {});
    for (int r = 0; r < rounds2; ++r) {
        const auto& round = _report.rounds.value()[std::size_t(r)];
        // The larger side sets the number of rows: 2 members against 3 give 3 rows, the last with
        // its left side empty.
        const std::size_t n = std::max(round.team1.members.size(), round.team2.members.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto row = std::make_unique<FightRoleCell>(atlas, true);
            FightRoleCell::Data data;
            for (int team : {1, 2}) {
                const auto* member = round.side(team).member(int(i));
                if (!member) continue;
                FightRoleCell::Role role;
                role.name = member->name.value_or("");
                role.hp = member->hp;
                auto icon = std::make_unique<client::common::image::RIFaceIcon>(member->face, _pool.id());
                // The plain pointer is taken before the icon moves into the role and then the row.
                // It does not keep the icon alive, so speak uses only the icons of the round on
                // screen.
                _teamCells[std::size_t(team - 1)][std::size_t(r)].push_back(icon.get());
                role.head = std::move(icon);
                (team == 1 ? data.role1 : data.role2) = std::move(role);
            }
            row->setData(std::move(data));
            // This reference still finds the row after its ownership has passed to the panel.
            _cells[std::size_t(r)].push_back(row.get());
            _cellsOwned[std::size_t(r)].push_back(std::move(row));
        }
    }
    _rowPanel = &addChild(std::make_unique<engine::display::Sprite>());
    createRoleCellByRound(0);
    // The banner layer was added in setData, before the row panel, so it has to be raised above
    // the rows. The battle layer is added afterwards and lies above both.
    if (auto* banners = _bannerContainer.get()) setChildIndex(*banners, numChildren() - 1);
    _aryMoveEndOK = {};
    _battleContainer = &addChild(std::make_unique<engine::display::Sprite>());
    _speekDelay = 0;
    skills::BattleCells cells;
    for (std::size_t side = 0; side < 2; ++side)
        for (const auto& row : _teamCells[side])
            cells.sides[side].push_back(skills::BattleCells::Row(row.begin(), row.end()));
    _battle = std::make_unique<skills::Battle>(_report.rounds.value(), _battleContainer.get(), std::move(cells));
    _battle->setRoundOverFunc([this](int r) { onRoundOver(r); });
    _battle->setSkillOverFunc([this](int r, int a) { onSkillOver(r, a); });
    _battle->loadRes([this] { onBattleLoaded(); });
}

// Replaces the rows on screen with those of the given round, centred vertically, and starts their
// slide-in. Ownership moves from _cellsOwned to the panel, so a round can be put up only once.
void StoryFightPage::createRoleCellByRound(int round) {
    auto* panel = _rowPanel.get();
    if (!panel || round < 0 || std::size_t(round) >= _cells.size()) return;
    // The rows shown before go.
    for (int i = panel->numChildren() - 1; i >= 0; --i) panel->getChildAt(i)->dispose();
    const float g = kit::StagePixels::px(2);
    const auto& rows = _cells[std::size_t(round)];
    const float n = float(rows.size());
    // Rows of 110 pixels with gaps of 2 between them: three rows take 330 + 4 = 334.
    const float total = kit::StagePixels::px(110) * n + (n - 1) * g;
    const float top = std::floor((float(Constants::StageHeight) - total) / 2);
    // The counters and the round are set before any slide starts, since onCellMoveEnd reads them.
    _moveNum = int(rows.size());
    _moveEndNum = 0;
    _fightRoundId = round;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& owned = _cellsOwned[std::size_t(round)][i];
        if (!owned) continue;
        FightRoleCell& row = panel->addChild(std::move(owned));
        row.setX(0);
        row.setY(top + (row.rowHeight() + g) * float(i));
        // Each row starts 100 ms after the one above it. With three rows the last waits 200 ms and
        // slides for 600 ms, so the lines can begin after about 800 ms.
        row.startMoveAni(int(i) * 100, int(i), [this](int id) { onCellMoveEnd(id); });
    }
}

void StoryFightPage::onCellMoveEnd(int) {
    // Only the last row to arrive gets past this: with three rows the calls that count 1 and 2
    // return.
    if (++_moveEndNum < _moveNum) return;
    const int r = _fightRoundId;
    if (r >= 0 && r < ROUNDS_SHOWN) _aryMoveEndOK[std::size_t(r)] = true;
    // Round 0 may finish sliding before the battle has loaded; onBattleLoaded then starts the
    // lines instead. Later rounds are reached only through a battle round's end, so they need no
    // such wait.
    if (r != 0 || _resLoaded) registerSpeak(false);
}

void StoryFightPage::onBattleLoaded() {
    _resLoaded = true;
    if (_aryMoveEndOK[0]) registerSpeak(true);
}

void StoryFightPage::registerSpeak(bool immediate) {
    _speaking = client::common::TimerManager::getInstance().add(
        client::common::TimerCallback::bind<&StoryFightPage::speak>(this), !immediate, 10);
}

// Acts on every second timer call: one call raises _speekDelay to 1, the next resets it and says a
// line. Each line therefore stays up for two calls.
void StoryFightPage::speak() {
    if (_speekDelay < 1) {
        ++_speekDelay;
        return;
    }
    _speekDelay = 0;
    const int r = _fightRoundId;
    if (r < 0 || r >= ROUNDS_SHOWN || !_aryMoveEndOK[std::size_t(r)]) return;
    // One bubble serves all rounds; between them it is hidden, not destroyed.
    if (!_bubble) _bubble = &addChild(std::make_unique<FightSpeekText>(getAtlas("ui_fight")));
    auto* bubble = _bubble.get();
    auto takeDown = [&] {
        // Taken off the page: hidden until the next round's first line.
        if (bubble) bubble->setVisible(false);
        _speaking.disconnect();
    };
    if (std::size_t(r) >= _talk.size()) {
        takeDown();
        return;
    }
    auto& next = _talkNext[std::size_t(r)];
    const auto& lines = _talk[std::size_t(r)];
    // Reached one turn after the last line, so that line is shown as long as the others. The timer
    // stops here and the banner takes over: rounds 0, 1 and 2 start banners 0, 2 and 3.
    if (next >= lines.size()) {
        takeDown();
        if (_banners) _banners->startByIndex(bannerOf(r));
        return;
    }
    const auto& line = lines[next++];
    bubble->setVisible(true);
    bubble->setText(line.content);
    // Raised for each line so that no layer added since covers the bubble.
    setChildIndex(*bubble, numChildren() - 1);
    const auto& icons = _teamCells[line.pos == 1 ? 0 : 1][std::size_t(r)];
    if (line.index < 0 || std::size_t(line.index) >= icons.size()) return;
    auto* speaker = icons[std::size_t(line.index)];
    // The icon's position is relative to its row, so the height comes from the row and only the
    // sideways position from the icon.
    auto* row = speaker->parent();
    bubble->setY((row ? row->y() : 0) + kit::StagePixels::px(105));
    // Centres the bubble on a width of 100 from the icon's left edge: a bubble 220 wide starts 60
    // to the left.
    bubble->setX(speaker->x() + std::floor((100 - bubble->bubbleWidth()) / 2));
}

// The fight-start banner leads on to the banner of round 0. Banners 1, 2 and 3 start battle rounds
// 0, 1 and 2, hence the index less one.
void StoryFightPage::onBannerStop(int index) {
    if (index == 0) {
        if (_banners) _banners->startByIndex(1);
        return;
    }
    if (_battle) _battle->start(index - 1);
}

// Takes the hits of a finished action off the rows. A hit's position is the row's number and
// toTeam picks the side of it: 320 damage at position 0 of team 2 lowers the right side of the top
// row from 2610 to 2290.
void StoryFightPage::onSkillOver(int round, int action) {
    if (round < 0 || std::size_t(round) >= _report.rounds.size()) return;
    const auto& record = _report.rounds.value()[std::size_t(round)];
    if (record.isSpecial) return;
    const auto* one = record.fight.at(action);
    if (!one || std::size_t(round) >= _cells.size()) return;
    const auto& rows = _cells[std::size_t(round)];
    const auto& hits = one->toList.value();
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        if (hit->pos >= 0 && std::size_t(hit->pos) < rows.size())
            if (auto* target = rows[std::size_t(hit->pos)].get()) target->addDamage(one->toTeam, hit->damage);
}

void StoryFightPage::onRoundOver(int round) {
    if (!_battle || round >= _battle->roundNum() - 1) {
        _finished = true;
        return;
    }
    // round counts from 0 but result.round is a total, so round 1 exists only if the total is at
    // least 2. Putting up the rows is enough to go on, as the end of their slide starts the lines.
    if (round == 0 && _report.result.round >= 2) createRoleCellByRound(1);
    if (round == 1 && _report.result.round >= 3) createRoleCellByRound(2);
}

void StoryFightPage::removeFightUI() {
    _report = {};
    if (auto* panel = _rowPanel.get()) panel->dispose();
    _rowPanel.reset();
    if (_battle) {
        _battle->stop();
        _battle->clear();
        _battle.reset();
    }
    if (auto* container = _battleContainer.get()) container->dispose();
    _battleContainer.reset();
    // Destroys the rows that were never shown; those on screen went with the panel. _cells and
    // _teamCells own nothing and are emptied along with them.
    _cellsOwned.clear();
    _cells.clear();
    for (auto& side : _teamCells) side.clear();
}

// Also called by the destructor, so it can run twice. Each member is reset once it is taken down,
// and the second run finds nothing left of it.
void StoryFightPage::dispose() {
    removeFightUI();
    if (_banners) {
        _banners->clear();
        _banners.reset();
    }
    if (auto* banners = _bannerContainer.get()) banners->dispose();
    _bannerContainer.reset();
    if (auto* bubble = _bubble.get()) bubble->dispose();
    _bubble.reset();
    // The timer callback is bound to this page, so it must not outlive it.
    _speaking.disconnect();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::fight
