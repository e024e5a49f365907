/*
 * Builds both scripted fights from values written out by hand. No hp is carried from round to
 * round in code, so the hp a round opens with must be kept equal to what the hits of the round
 * before leave. report and getTalkById read the id in the same way, and their results are matched
 * by round index.
 */
#include "client/ui/displays/fight/StoryFightScript.h"

namespace client::ui::displays::fight {

using net::data::fight::FightMember;
using net::data::fight::FightReport;
using net::data::fight::FightReportOne;
using net::data::fight::FightReportRound;

namespace {

// The five characters of the story, the same face and name in every round.
struct Character {
    int face;
    const char* name;
};
constexpr Character A{52010004, "雷恩"};
constexpr Character B{52010015, "黑鲨"};
constexpr Character C{52020027, "小铃"};
constexpr Character D{52010002, "铁钩"};
constexpr Character E{52010003, "独眼"};

FightMember member(const Character& who, int hp, int mp = 0) {
    return StoryFightScript::getMember(who.face, who.name, hp, mp);
}

// The order of each team's list gives its members their positions, which hits and spoken lines
// refer to from 0.
FightReportRound roundOf(std::vector<FightMember> team1, std::vector<FightMember> team2,
                         std::vector<FightReportOne> fight, bool special = false) {
    FightReportRound round = StoryFightScript::createNewFightReportRound();
    round.isSpecial = special;
    round.team1.members.value() = std::move(team1);
    round.team2.members.value() = std::move(team2);
    round.fight.value() = std::move(fight);
    return round;
}

}  // namespace

FightReportRound StoryFightScript::createNewFightReportRound() { return FightReportRound{}; }

FightMember StoryFightScript::getMember(int face, const std::string& name, int hp, int mp) {
    FightMember m;
    m.face = face;
    m.name = name;
    m.hp = hp;
    m.mp = mp;
    return m;
}

// Teams are numbered 1 and 2, positions from 0. Each pair becomes one entry of toList, in the
// order given.
FightReportOne StoryFightScript::getFightReportOne(int fromTeam, int fromPos, int skill, int toTeam,
                                                   const std::vector<std::pair<int, int>>& hits) {
    FightReportOne one;
    one.fromTeam = fromTeam;
    one.fromPos = fromPos;
    one.skill = skill;
    one.toTeam = toTeam;
    for (const auto& [pos, damage] : hits) {
        net::data::fight::FightReportDamage hit;
        hit.pos = pos;
        hit.damage = damage;
        one.toList.value().push_back(hit);
    }
    return one;
}

// The exchange leaves A with 2330 - 650 = 1680 and B with 2980 - 370 = 2610, the same hp with
// which they open the three-round script.
std::vector<FightReportRound> StoryFightScript::GetStoryFightRound1() {
    return {
        roundOf({member(A, 2330)}, {member(B, 2980)},
                {getFightReportOne(1, 0, 21010020, 2, {{0, 370}}), getFightReportOne(2, 0, 21020003, 1, {{0, 650}})})};
}

// Damage and opening hp must agree. In the first round A falls by 760 and 450 from 1680 to 470,
// and C by 760 from 1060 to 300. In the second B falls by 1680 and 550 from 2290 to 60, A is left
// with 20, and C, D and E reach 0, so the last round has only A and B. That round is marked
// special and has no actions.
std::vector<FightReportRound> StoryFightScript::GetStoryFightReportRound2() {
    return {
        roundOf({member(A, 1680), member(C, 1060)}, {member(B, 2610), member(D, 1680), member(E, 1680)},
                {getFightReportOne(1, 0, 21010021, 2, {{0, 320}}),
                 getFightReportOne(2, 1, 21020001, 1, {{0, 760}, {1, 760}}),
                 getFightReportOne(2, 0, 21010014, 1, {{0, 450}}), getFightReportOne(1, 1, 21010015, 2, {{1, 640}})}),
        roundOf({member(A, 470), member(C, 300)}, {member(B, 2290), member(D, 1040), member(E, 1680)},
                {getFightReportOne(1, 0, 21020004, 2, {{0, 1680}, {1, 1680}, {2, 1680}}),
                 getFightReportOne(2, 0, 21020005, 1, {{0, 450}, {1, 450}}),
                 getFightReportOne(1, 0, 21010001, 2, {{0, 550}})}),
        roundOf({member(A, 20, 80)}, {member(B, 60, 100)}, {}, true),
    };
}

FightReport StoryFightScript::report(int id) {
    FightReport report;
    report.rounds.value() = id == 1 ? GetStoryFightRound1() : GetStoryFightReportRound2();
    // Taken from the list itself, so adding or removing a round keeps the total right.
    report.result.round = int(report.rounds.size());
    return report;
}

// The outer list is by round and the inner one in speaking order. An index must exist on its side
// in that round: index 2 on the right is E in the first round, while the last round has only index
// 0.
std::vector<std::vector<StoryFightScript::Line>> StoryFightScript::getTalkById(int id) {
    if (id == 1)
        return {{
            {0, 1, "黑鲨！把你抢走的航海图交出来！"},
            {0, 2, "想要航海图？先问问我的弯刀答不答应。"},
            {0, 1, "那就让大海来做个见证吧！"},
            {0, 2, "小子，今天就让你葬身鱼腹！"},
        }};
    return {
        {
            {1, 2, "老大，就是这两个家伙一路追到了这里。"},
            {2, 2, "人多欺负人少，这买卖稳赚不赔！"},
        },
        {
            {0, 2, "哈哈哈，你们的船就快沉了！"},
            {0, 1, "只要我还站着，船就不会沉！"},
            {0, 2, "嘴硬的家伙，我最喜欢看他们求饶。"},
            {0, 1, "小铃，撑住，我们一起打败他！"},
        },
        {
            {0, 1, "只剩我们两个了，做个了断吧！"},
            {0, 2, "好！比一比谁的意志更坚定！"},
            {0, 1, "为了伙伴们，我绝不会输！"},
        },
    };
}

}  // namespace client::ui::displays::fight
