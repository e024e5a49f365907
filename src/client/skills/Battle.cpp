/*
 * Makes one BattleOneRound per report round, gathers their resource needs into one shared set and
 * passes their end reports to the owner. The end of a round starts nothing here: the owner calls
 * start with the next index. Rounds refer to this object's cells and their skills to its
 * resources, so both have to outlive the rounds.
 */
#include "client/skills/Battle.h"

#include "client/net/data/fight/FightReportRound.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/biping/SkillBiPing.h"
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"

namespace client::skills {

Battle::Battle(const std::vector<net::data::fight::FightReportRound>& rounds,
               engine::display::DisplayObjectContainer* container, BattleCells cells, BattlePolicy policy)
    : _cells(std::move(cells)), _container(container), _res(std::make_unique<battle::BattleRes>()) {
    build(rounds, container, policy);
}

Battle::Battle(const std::vector<ui::displays::family::familyFight::FFFightReportRound>& rounds,
               engine::display::DisplayObjectContainer* container, BattleCells cells, const BattlePolicy& policy)
    : _cells(std::move(cells)), _container(container), _res(std::make_unique<battle::BattleRes>()) {
    build(rounds, container, policy);
}

template <class Round>
void Battle::build(const std::vector<Round>& rounds, engine::display::DisplayObjectContainer* container,
                   const BattlePolicy& policy) {
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Given the member _cells, not the constructor's argument, because the round keeps a
        // reference to it.
        auto round = std::make_unique<BattleOneRound>(
            int(i), rounds[i], [this](int r) { onRoundOver(r); }, container, _cells, *_res, policy);
        round->setFuncOneFightOver([this](int r, int action) { onSkillOver(r, action); });
        _rounds.push_back(std::move(round));
    }
}

Battle::~Battle() { clear(); }

BattlePolicy Battle::defaultPolicy() {
    BattlePolicy policy;
    policy.specialRound = [](const net::data::fight::FightReportRound& record, battle::BattleRes&,
                             engine::display::DisplayObjectContainer*) -> std::unique_ptr<base::SkillBase> {
        // The container and resources go unused because the round sets both on the returned skill
        // itself.
        return std::make_unique<biping::SkillBiPing>(record);
    };
    return policy;
}

BattleOneRound* Battle::round(int index) const {
    return index >= 0 && index < roundNum() ? _rounds[std::size_t(index)].get() : nullptr;
}

void Battle::loadRes(std::function<void()> onLoaded) {
    _onLoaded = std::move(onLoaded);
    _res->clear();
    for (const auto& round : _rounds)
        for (const auto& need : round->resNeedVec()) _res->addRes(need.type, need.resUrl);
    _res->addTotalDamageTextResNeed();
    _res->setOkFunc([this] {
        // Called through a copy, since the handler may destroy the driver and _onLoaded with it.
        if (auto done = _onLoaded) done();
    });
    _res->startLoad();
}

void Battle::start(int index) {
    if (auto* r = round(index)) r->start();
}

void Battle::stop() {
    for (const auto& r : _rounds) r->stop();
}

void Battle::clear() {
    stop();
    // The rounds hold the cells by reference: they go first.
    for (auto& r : _rounds) r->dispose();
    // Moved to a local first, so _rounds is already empty while the rounds are destroyed: a call
    // that comes back in meanwhile sees roundNum() 0 and gets null from round().
    auto rounds = std::move(_rounds);
    _rounds.clear();
    rounds.clear();
    _res->clear();
}

void Battle::onRoundOver(int r) {
    if (auto over = _roundOverFunc) over(r);
}

void Battle::onSkillOver(int r, int action) {
    if (auto over = _skillOverFunc) over(r, action);
}

}  // namespace client::skills
