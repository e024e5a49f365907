#include "devserver/GiftCodeService.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "devserver/AccountService.h"
#include "devserver/DevServer.h"

namespace devserver {

namespace {

struct Code {
    const char* code;
    const char* packId;  // empty: the system error
    const char* kind;
};

constexpr Code CODES[] = {
    {"TOLVANE2026", "23000015", "welcome"},
    {"VOYAGE01", "23000016", "voyage"},
    {"VOYAGE02", "23000016", "voyage"},
    {"BROKEN", "", "broken"},
};

struct Redemptions {
    std::mutex mutex;
    std::set<std::string> usedCodes;
    // (account, server) -> the kinds of pack it has taken
    std::map<std::pair<std::string, std::string>, std::set<std::string>> kinds;
};

std::string redeem(Redemptions& state, const RecordedRequest& r) {
    const std::string code = r.formValue("code");
    const Code* found = nullptr;
    for (const Code& c : CODES)
        if (code == c.code) found = &c;
    if (!found || r.formValue("account").empty()) return "1";
    if (*found->packId == '\0') return "4";
    std::lock_guard lock(state.mutex);
    if (state.usedCodes.count(code)) return "2";
    auto& taken = state.kinds[{r.formValue("account"), r.formValue("server_id")}];
    if (taken.count(found->kind)) return "3";
    state.usedCodes.insert(code);
    taken.insert(found->kind);
    return found->packId;
}

}  // namespace

void registerGiftCodeService(DevServer& server) {
    auto state = std::make_shared<Redemptions>();
    server.setHandler(std::string(ACCOUNT_BASE) + "activate.php", [state](const RecordedRequest& r) {
        Reply reply;
        reply.body = redeem(*state, r);
        return reply;
    });
}

}  // namespace devserver
