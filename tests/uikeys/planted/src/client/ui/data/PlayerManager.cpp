// Sends the player to the UI hub under the PLAYER_DATA key.
void PlayerManager::changed() { hub().sendDataToUI(dataCenter::ClientDataType::PLAYER_DATA, player, 500); }
