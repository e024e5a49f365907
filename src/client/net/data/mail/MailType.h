#pragma once

namespace client::net::data::mail {

// The kinds of mail (MailItem::type). What content and status mean depends on the kind:
// FIGHT_ARENA content is the new arena rank, status 1 offers a fight back; FIGHT_OTHER
// content is the fragment the sender tried to rob, status 1 offers a counter-attack;
// FRIEND content is the message; SYSTEM status 0 no prize, 1 a prize to claim, 2 claimed;
// FRIEND_REQUEST status 0 waiting, 1 accepted, 2 refused.
class MailType {
public:
    MailType() = delete;

    static constexpr int FIGHT_ARENA = 1;
    static constexpr int FIGHT_OTHER = 2;
    static constexpr int FRIEND = 3;
    static constexpr int SYSTEM = 4;
    static constexpr int FRIEND_REQUEST = 5;
};

}  // namespace client::net::data::mail
