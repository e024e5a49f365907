/* Declares a typed UI key and pushes it from an inline function. */
static constexpr UiKey<TeamRes> TEAM_RES{"teamRes"};
inline void sendDataToUI_example() { push(ClientDataType::TEAM_RES); }
