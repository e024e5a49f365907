// Lists at compile time what belongs to each window key: a window class, the function makeOrphan,
// or an awaited entry with a note.
constexpr auto ROWS = std::to_array<Row>({
    WindowTable::row<PkDataManager::PRIZE_RESULT_WINDOW, displays::pk::PkPrizeGetResultPop>("PkPrizeGetResultPop"),
    WindowTable::row<PkDataManager::ORPHAN_WINDOW, &makeOrphan>("OrphanWindow"),
    WindowTable::awaited<PkDataManager::PLAYER_WINDOW>("mail and friends"),
    // WindowTable::row<PkDataManager::REFILL_WINDOW, displays::pk::HuiFuYiZhiWindow>("HuiFuYiZhiWindow"),
});
