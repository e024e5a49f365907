#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::mail {

// One mail (module 15, action 2), nested in MailList.
class MailItem : public ProtoObj {
public:
    RECORD(MailItem);
    // The kind of mail, one of the MailType constants.
    FIELD(int, type, 0);
    // The other player's server (a system mail: the first value its prize claim sends back).
    FIELD(int, serverid, 0);
    // The other player (a system mail: the second value its prize claim sends back).
    FIELD(int, playerid, 0);
    FIELD(String, name);
    // Depends on type.
    FIELD(String, content);
    // Seconds since the mail was sent.
    FIELD(int, time, 0);
    // Depends on type.
    FIELD(int, status, 0);

    // How long ago the mail was sent: "n秒前", "n分钟前", "n小时前" or "n天前"; values below
    // 1 count as 1 second.
    std::string ageText() const;
};

}  // namespace client::net::data::mail
