// Registers the prize result window with a feature under its key.
void registerArena(game::Feature& feature) {
    feature.window(
        WindowTable::row<PkDataManager::PRIZE_RESULT_WINDOW, displays::pk::PkPrizeGetResultPop>("PkPrizeGetResultPop"));
}
