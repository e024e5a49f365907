// Opens the player window with this row's data on a tap.
void PkRow::onTap() { ui::data::openWindow(data::PkDataManager::PLAYER_WINDOW, _row); }
