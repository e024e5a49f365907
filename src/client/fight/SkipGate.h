#pragma once

namespace client::fight {

// When a fight page's skip button becomes usable: the page ticks the gate once a second, the
// first tick at once; the gate opens on the tick that passes jumpRound × 10 (the shared skip
// setting of the fight screens: 0 at the first tick, 1 ten seconds later, 3 or more never,
// and then the page does not tick at all).
class SkipGate {
public:
    static constexpr int ALLOWED = 10000;
    static constexpr int NEVER = 3;

    static bool ticks(int jumpRound) { return jumpRound < NEVER; }
    // One tick; true when the gate is due to open (the page opens it once its button is there).
    bool tick(int jumpRound) {
        ++_count;
        return _count != ALLOWED && jumpRound * 10 < _count;
    }
    void open() { _count = ALLOWED; }
    bool allowed() const { return _count == ALLOWED; }
    int count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace client::fight
