#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <type_traits>

#include "client/ui/kit/OpenKey.h"

namespace client::game::dataCenter {

// A window made from a record: constructed from it, or with no arguments for a key without one.
template <class W, class Record>
concept MadeFrom = std::constructible_from<W, const Record&> ||
    (std::is_same_v<Record, ui::kit::NoRecord>&& std::default_initializable<W>);

// The windows the data managers open: one row per open key, and the only place that makes a
// window for a manager. A manager raises a key with the window's record
// (ui::data::openWindow(KEY, record)); the key's row makes the window from it. The rows are in
// src/client/compose (the older features' in WindowTable.cpp, a feature's own in its
// registration function); the ctest `window_rows` fails on a key raised without a row.
//
//   WindowTable::row<PkDataManager::PRIZE_RESULT, PkPrizeGetResultPop>("PkPrizeGetResultPop")
//       made as PkPrizeGetResultPop(const ArenaPrize&): it compiles only when the window is
//       made from the key's record and is the key's view;
//   WindowTable::row<WarDataManager::FOUND_SKILL, &foundSkill>("SkillInfoPanel")
//       made by a function of the record (std::unique_ptr<SkillInfoPanel> foundSkill(const
//       SkillData&)), for a window that takes more than the record;
//   WindowTable::awaited<PkDataManager::PLAYER_INFO>("mail and friends")
//       a key raised before its window is built: it opens nothing, and the check lists it as
//       awaited by that feature.
class WindowTable {
    template <const auto& Key>
    using RecordOfKey = typename std::remove_cvref_t<decltype(Key)>::RecordType;
    template <const auto& Key>
    using ViewOfKey = typename std::remove_cvref_t<decltype(Key)>::ViewType;

public:
    using Window = std::unique_ptr<ui::components::VJBaseControl>;

    struct Row {
        const void* key;                     // the open key's address: its identity
        const char* keyName;                 // its text
        const char* window;                  // the window's class; for an awaited row, the feature that brings it
        Window (*make)(const void* record);  // null while awaited
        // The key's view of a window this row made.
        void* (*view)(ui::components::VJBaseControl& window);
    };

    WindowTable() = delete;

    // Every row of the game: the older features' table, then each feature's own.
    static std::span<const Row> rows();
    // The row of a key; null when it has none.
    static const Row* find(const void* key);

    template <const auto& Key, class W>
    requires MadeFrom<W, RecordOfKey<Key>> && std::derived_from<W, ViewOfKey<Key>>
    static constexpr Row row(const char* window) {
        return {&Key, Key.text, window, &makeWindow<Key, W>, &viewOf<Key, W>};
    }

    template <const auto& Key, auto Make>
    requires std::is_invocable_v < decltype(Make), const RecordOfKey<Key>
    & > &&std::derived_from<typename std::invoke_result_t<decltype(Make), const RecordOfKey<Key>&>::element_type,
                            ViewOfKey<Key>> static constexpr Row
        row(const char* window) {
        using W = typename std::invoke_result_t<decltype(Make), const RecordOfKey<Key>&>::element_type;
        return {&Key, Key.text, window, &callMake<Key, Make>, &viewOf<Key, W>};
    }

    template <const auto& Key>
    static constexpr Row awaited(const char* feature) {
        return {&Key, Key.text, feature, nullptr, nullptr};
    }

private:
    template <const auto& Key, class W>
    static Window makeWindow([[maybe_unused]] const void* record) {
        if constexpr (std::constructible_from<W, const RecordOfKey<Key>&>)
            return std::make_unique<W>(*static_cast<const RecordOfKey<Key>*>(record));
        else
            return std::make_unique<W>();
    }
    template <const auto& Key, auto Make>
    static Window callMake(const void* record) {
        return Make(*static_cast<const RecordOfKey<Key>*>(record));
    }
    // Only this row made the window, so it is a W.
    template <const auto& Key, class W>
    static void* viewOf(ui::components::VJBaseControl& window) {
        return static_cast<ViewOfKey<Key>*>(static_cast<W*>(&window));
    }
};

}  // namespace client::game::dataCenter
