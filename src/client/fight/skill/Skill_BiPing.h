#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/fight/skill/ContestTotals.h"
#include "client/fight/skill/HpMpTrough.h"
#include "client/fight/skill/SkillBase.h"

namespace engine::display {
class MovieClip;
class Tween;
}  // namespace engine::display

namespace client::fight::skill {

// The contest of a special round: both sides' summed hp and mp are set against each other.
// Each side gets a bar; both mp parts drain, then both hp parts, each by the other side's
// total, while the cards shake; the losing side's bar runs empty and its death animation
// plays, whose end hands over (at once, once). With equal totals both bars run empty and team
// 2's death hands over. It makes no hits.
class Skill_BiPing : public SkillBase {
public:
    // Loaded one after the other from the skill folder.
    static constexpr std::array<const char*, 5> ATLASES = {"deplete", "bp_bg", "die", "highlight", "bp"};
    static constexpr double BG_FPS = 12;

    Skill_BiPing();
    ~Skill_BiPing() override;

    void loadAlats() override;
    void setData(const net::data::fight::FightReportRound& round) override;
    void setMembersFrame(const Cards& self, const Cards& enemy) override;
    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;

    const ContestTotals& totals() const { return _totals; }
    HpMpTrough* selfTrough() const { return _selfTrough; }
    HpMpTrough* enemyTrough() const { return _enemyTrough; }

protected:
    void initRes() override;
    void onPlayed() override;
    void clearShown() override;

private:
    void loadNext(std::size_t index);
    void startPhases(HpMpTrough& bar, std::int64_t mpTotal, std::int64_t hpTotal, ContestTotals::Final final,
                     std::unique_ptr<engine::display::Tween>& tween, int team);
    void stopTweens();

    std::array<std::shared_ptr<const engine::display::TextureAtlas>, 5> _atlases;
    ContestTotals _totals;
    std::vector<HpMpTrough::Member> _members1, _members2;
    HpMpTrough* _enemyTrough = nullptr;  // our own children
    HpMpTrough* _selfTrough = nullptr;
    engine::core::NodeRef<engine::display::MovieClip> _bgMC;
    std::vector<engine::core::NodeRef<cards::Frame>> _self, _enemy;
    std::unique_ptr<engine::display::Tween> _tween1, _tween2;
    std::vector<std::unique_ptr<engine::display::Tween>> _spent;
    bool _playing = false;
};

}  // namespace client::fight::skill
