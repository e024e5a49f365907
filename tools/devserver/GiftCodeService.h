#pragma once

namespace devserver {

class DevServer;

// The account service's gift-code script "activate.php" (form fields account, server_id,
// code), answered as the client expects: "1" for an unknown code, "2" for a code already used,
// "3" when the account already has a pack of that code's kind, "4" for the code that plays a
// system error, and otherwise the gift pack's item id. Redemptions are kept in memory per
// account and server for the run. Development codes:
//   TOLVANE2026 -> 23000015 (welcome pack), VOYAGE01 and VOYAGE02 -> 23000016 (voyage packs,
//   one per account), BROKEN -> "4".
void registerGiftCodeService(DevServer& server);

}  // namespace devserver
