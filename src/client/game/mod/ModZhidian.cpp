#include "client/game/mod/ModZhidian.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"

namespace client::game::mod {

namespace {

using net::data::huodong::ZhidianGainResult;
using net::data::huodong::ZhidianQueryResult;

void queryResult(const std::shared_ptr<ZhidianQueryResult>& record) {
    const auto& hook = support::data().hooks.onZhidianQueryResult;
    if (!hook) return support::skipped("onQueryResult", "activities manager");
    hook(record);
}

void gainResult(const std::shared_ptr<ZhidianGainResult>& record) {
    const auto& hook = support::data().hooks.onZhidianGainResult;
    if (!hook) return support::skipped("onGainResult", "activities manager");
    hook(record);
}

}  // namespace

MOD_ROW(ModZhidian, onQueryResult, trace(), call(&queryResult));
MOD_ROW(ModZhidian, onGainResult, trace(), call(&gainResult));

}  // namespace client::game::mod
