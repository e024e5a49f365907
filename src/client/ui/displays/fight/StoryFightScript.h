#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/net/data/fight/FightReport.h"

namespace client::ui::displays::fight {

// The two story fights built into the client: their fight reports, made here and never sent
// or received, and the lines the fighters say before each round.
class StoryFightScript {
public:
    // One line: the speaker's side (pos 1 left, 2 right), its position in that side in the
    // round (index) and the text.
    struct Line {
        int index;
        int pos;
        std::string content;
    };

    StoryFightScript() = delete;

    // Script 1 is the one-round fight; any other id the three-round fight ending in a contest.
    static net::data::fight::FightReport report(int id);
    // The lines of each round of that script.
    static std::vector<std::vector<Line>> getTalkById(int id);

    static std::vector<net::data::fight::FightReportRound> GetStoryFightRound1();
    static std::vector<net::data::fight::FightReportRound> GetStoryFightReportRound2();
    // A round with two empty sides and no actions.
    static net::data::fight::FightReportRound createNewFightReportRound();
    static net::data::fight::FightMember getMember(int face, const std::string& name, int hp, int mp = 0);
    // An action whose targets take the (position, damage) hits.
    static net::data::fight::FightReportOne getFightReportOne(int fromTeam, int fromPos, int skill, int toTeam,
                                                              const std::vector<std::pair<int, int>>& hits);
};

}  // namespace client::ui::displays::fight
