/*
 * Answers playback's questions about a fight report from its rounds, result and loosely typed
 * extra data. Absent or wrongly shaped data yields a neutral answer, not an error.
 */
#include "client/net/data/fight/FightReport.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::fight {

int FightReport::extraChapter() const {
    if (!extra.is_object()) return 0;
    const auto found = extra.find("chapter");
    return found == extra.end() ? 0 : EcmaConvert::toInt32(*found);
}

std::vector<item::SimpleItemData> FightReport::extraItems() const {
    std::vector<item::SimpleItemData> items;
    if (!extra.is_object()) return items;
    const auto found = extra.find("items");
    // An array or an object passes here; iterating either one visits its values.
    if (found == extra.end() || !found->is_structured()) return items;
    for (const Json& entry : *found) {
        if (!entry.is_object()) continue;
        items.emplace_back().fromObject(entry);
    }
    return items;
}

int FightReport::playedRoundCount() const {
    const int sent = static_cast<int>(rounds.size());
    // Clamped to 0..sent: with 2 rounds sent, 3 gives 2 and -1 gives 0.
    return result.round < 0 ? 0 : (result.round < sent ? result.round : sent);
}

int FightReport::firstMoveTeam() const {
    const FightReportRound* first = round(0);
    // Without a round 0 the answer is 1; morale 80 against 90 gives 2.
    return first == nullptr || first->team1.qishi >= first->team2.qishi ? 1 : 2;
}

bool FightReport::canViewOpponent() const {
    const FightReportRound* first = round(0);
    return first != nullptr && first->team2.isPlayerTeam();
}

}  // namespace client::net::data::fight
