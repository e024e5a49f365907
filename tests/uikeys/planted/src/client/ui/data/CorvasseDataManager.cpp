// Passes the received mystery data to the UI under MYSTERY_DATA.
void CorvasseDataManager::onOpenMystery(std::shared_ptr<MysteryData> res) { hub().sendDataToUI(MYSTERY_DATA, res); }
