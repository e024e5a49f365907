MOD_ROW(ModMail, onMailList, trace(), push(ClientDataType::MAIL_DATA));
// MOD_ROW(ModTeam, onTeam, push(ClientDataType::TEAM_RES));
