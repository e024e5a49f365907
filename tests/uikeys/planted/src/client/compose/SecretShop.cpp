// Registers one UI key and one popup window with a feature.
void registerSecretShop(game::Feature& feature) {
    feature.key(UiKeyRegistry::row<CorvasseDataManager::MYSTERY_DATA, CorvassePage>("CorvassePage"));
    feature.window(WindowTable::row<PkDataManager::JILI_WINDOW, JiLiPopWindow>("JiLiPopWindow"));
}
