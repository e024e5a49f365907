#pragma once

#include "client/net/data/ProtoObj.h"

#include <string>

namespace client::net::data::mail {

// One mail (module 15, action 2), nested in MailList.
class MailItem : public ProtoObj {
public:
    // The kind of mail, one of the MailType constants.
    int type = 0;
    // The other player's server (a system mail: the first value its prize claim sends back).
    int serverid = 0;
    // The other player (a system mail: the second value its prize claim sends back).
    int playerid = 0;
    String name;
    // Depends on type.
    String content;
    // Seconds since the mail was sent.
    int time = 0;
    // Depends on type.
    int status = 0;

    // How long ago the mail was sent: "n秒前", "n分钟前", "n小时前" or "n天前"; values below
    // 1 count as 1 second.
    std::string ageText() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::mail
