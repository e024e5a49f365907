// Opens windows for arena results; a null result opens nothing, and the prize window is requested
// with Show::QUEUED.
void PkDataManager::onArenaGainPrizeResult(std::shared_ptr<ArenaPrize> prize) {
    if (prize) openWindow(PkDataManager::PRIZE_RESULT_WINDOW, *prize, Show::QUEUED);
}
void PkDataManager::onArenaQueryBuyYiZhiResult(std::shared_ptr<BuyYiZhiRes> state) {
    if (state) openWindow(REFILL_WINDOW, *state);
    // openWindow(COMMENTED_WINDOW, 1);
}
