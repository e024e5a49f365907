#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "client/ui/kit/UiKey.h"

namespace client::net::data::mail {
class MailItem;
class MailList;
}  // namespace client::net::data::mail

namespace client::ui::data {

// The mailbox's requests and the edits a player makes to it. The mailbox is the list stored
// under "MailData" (asked for once a login; the mail listener puts new mails first in it); a
// claim, an acceptance or a refusal changes the mail's status there before it is sent, so the
// rows show it at once and on every rebuild, and back when its post is given up. The server
// decides: a claim is sent only for a mail that still shows a prize to claim, so one mail is
// never claimed twice from here.
// Registers with the friends in src/client/compose/MailAndFriends.cpp.
class MailDataManager {
public:
    // Every tab looks only at the first this many mails of the box.
    static constexpr std::size_t MAX_ITEM = 30;
    enum Tab { ALL = 0, FIGHTS = 1, FRIENDS = 2, SYSTEM = 3 };
    static constexpr const char* MAIL_PAGE = "0107";
    // The box again after a claim, an acceptance or a refusal was undone because its post was
    // given up: the mail page shows its rows anew.
    static constexpr kit::UiKey<net::data::mail::MailList> MAIL_UNDONE{"MailUndone"};

    // One mail of the stored box. New mails only ever go in front of the box, so a mail is held
    // by its place counted from the end, which stays its own while mails arrive.
    struct MailRef {
        std::shared_ptr<net::data::mail::MailList> box;
        std::size_t fromEnd = 0;
        // The mail, or null when the box no longer holds it.
        net::data::mail::MailItem* mail() const;
    };

    MailDataManager() = default;
    ~MailDataManager() = default;
    MailDataManager(const MailDataManager&) = delete;
    MailDataManager& operator=(const MailDataManager&) = delete;

    // The mailbox (its reply is pushed under "MailData").
    void requestQueryMails();
    // A message to another player, sent as a mail (the text as typed).
    void requestSendMail(int serverId, int playerId, const std::string& content);
    // A system mail's prize: marked claimed and asked for, only while it shows one to claim.
    // False when nothing was sent.
    bool claimPrize(const MailRef& mail);
    // A waiting friend request answered: marked accepted or refused, then sent.
    bool acceptFriend(const MailRef& mail);
    bool rejectFriend(const MailRef& mail);
    // The raider of a robbery mail challenged in the arena; the fight returns to the mail page.
    void fightBack(const MailRef& mail);

    // The mails a tab shows: among the box's first MAX_ITEM, those of the tab in the box's
    // order, except that system mails with a prize to claim come first.
    static std::vector<MailRef> mailsOfTab(const std::shared_ptr<net::data::mail::MailList>& box, int tab);
    static bool inTab(const net::data::mail::MailItem& mail, int tab);
};

}  // namespace client::ui::data
