#pragma once

namespace client::ui::data::crew {

// The crew member picked to go fishing for potential: the fishing data keeps it as its chosen
// member and the fishing cell shows its bait page for it.
struct FishingPick {
    int roleid = 0;
    // Potential gained by fishing so far, and its cap.
    int potentialOfTea = 0;
    int totalPotentialOfTea = 0;

    bool operator==(const FishingPick&) const = default;
};

}  // namespace client::ui::data::crew
