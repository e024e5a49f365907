/*
 * Sorts every hook in the given lists by whether it is set and whether a feature is still awaited,
 * changing none of them.
 */
#include "client/game/dataCenter/Hook.h"

namespace client::game::dataCenter {

HookReport checkHooks(const std::vector<const HookList*>& lists) {
    HookReport report;
    for (const HookList* list : lists) {
        for (const HookList::Entry& entry : list->entries()) {
            const bool set = entry.isSet(entry.hook);
            if (!entry.awaitedBy && !set) {
                report.offences.push_back(std::string(entry.name) + " is left unset");
            } else if (entry.awaitedBy && set) {
                report.offences.push_back(std::string(entry.name) + " is set, but is listed as awaited by the " +
                                          entry.awaitedBy + ": take the awaiting off");
            } else if (entry.awaitedBy) {
                // Awaited and unset is the expected state, so it is no offence: "showDruskPrizeNow
                // (awaited by the world boss)". A set hook awaiting nobody leaves no entry.
                report.awaited.push_back(std::string(entry.name) + " (awaited by the " + entry.awaitedBy + ")");
            }
        }
    }
    return report;
}

}  // namespace client::game::dataCenter
