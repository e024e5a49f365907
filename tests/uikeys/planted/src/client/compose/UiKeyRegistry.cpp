/*
 * Builds a compile-time table that pairs data keys with page types and their names; CHAPTER_DATA
 * is entered as pending, with a name only.
 */
#include "client/game/dataCenter/UiKeyRegistry.h"

constexpr auto ROWS = std::to_array<Row>({
    UiKeyRegistry::row<ClientDataType::PLAYER_DATA, ui::displays::title::TitleInfoUI>("TitleInfoUI"),
    UiKeyRegistry::row<ClientDataType::MAIL_DATA, MailPage>("MailPage"),
    UiKeyRegistry::pending(ClientDataType::CHAPTER_DATA, "WarPage"),
    UiKeyRegistry::row<ClientDataType::TEAM_RES, TeamPage>("TeamPage"),
    // UiKeyRegistry::row<ClientDataType::BAG_DATA, BagPanel>("BagPanel"),
});
