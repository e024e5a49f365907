#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace client::game::dataCenter {

// The hooks of one owner (the data centre, a manager), each with its name and, while the feature
// that fills it is not part of the game, that feature: what the unset-hook check reads.
class HookList {
public:
    struct Entry {
        const char* name;
        // The feature that will fill the hook; null for a hook the composition fills.
        const char* awaitedBy;
        const void* hook;
        bool (*isSet)(const void* hook);
    };

    HookList() = default;
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;

    void add(Entry entry) { _entries.push_back(entry); }
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

// A hook another feature fills, set by the composition of the game (src/client/compose) and
// called by a manager or a screen; calling an unset one is skipped by its caller. It is a
// std::function that enters itself in its owner's list, so the unset-hook check finds every one:
//
//   HookList list;  // declared before the hooks
//   Hook<void()> showDruskPrizeNow{list, "showDruskPrizeNow", "world boss"};
//   Hook<void()> onGuideUserData{list, "onGuideUserData"};
template <class Signature>
class Hook : public std::function<Signature> {
public:
    Hook(HookList& list, const char* name, const char* awaitedBy = nullptr) {
        list.add({name, awaitedBy, this, [](const void* hook) { return bool(*static_cast<const Hook*>(hook)); }});
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    Hook& operator=(std::function<Signature> fn) {
        std::function<Signature>::operator=(std::move(fn));
        return *this;
    }
};

// What the unset-hook check finds in the lists: a hook the composition left unset, and an
// awaited hook that is set after all (its feature came: the awaiting goes). The awaited ones
// still unset are listed apart.
struct HookReport {
    std::vector<std::string> offences;
    std::vector<std::string> awaited;
};
HookReport checkHooks(const std::vector<const HookList*>& lists);

}  // namespace client::game::dataCenter
