/*
 * Builds the objects the services share and hands them to each registration function in turn. One
 * login signer goes to both the account service and the game world, and one account store to the
 * account and payment services. The seed is read once, adjusted for the tester, then used for the
 * server list and the world.
 */
#include "devserver/Services.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "devserver/AccountService.h"
#include "devserver/AccountStore.h"
#include "devserver/CmdService.h"
#include "devserver/DevServer.h"
#include "devserver/EntranceService.h"
#include "devserver/GiftCodeService.h"
#include "devserver/LoginSigner.h"
#include "devserver/PaymentService.h"
#include "devserver/Secrets.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver {

namespace {

nlohmann::ordered_json readSeed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The false turns parse exceptions off: a missing, empty or malformed file gives a discarded
    // value, which fails the object check below.
    nlohmann::ordered_json seed =
        nlohmann::ordered_json::parse(std::string{std::istreambuf_iterator<char>(in), {}}, nullptr, false);
    if (seed.is_object()) return seed;
    std::fprintf(stderr, "devserver: the world seed %s is not a JSON object; the world starts empty\n",
                 file.string().c_str());
    return nlohmann::ordered_json::object();
}

}  // namespace

std::filesystem::path ServiceOptions::defaultWorldSeed() { return TOLVANE_DEVWORLD_SEED; }

void registerServices(DevServer& server, const ServiceOptions& options) {
    // A liveness check for scripts waiting on the server to come up.
    server.setText("/ping", "pong");
    registerEntrance(server);
    nlohmann::ordered_json seed = readSeed(options.worldSeed);
    // Must come before the seed is used, since the account service and the world are both built
    // from the adjusted one.
    options.tester.applyTo(seed);
    auto signer = std::make_shared<const LoginSigner>();
    auto accounts = std::make_shared<AccountStore>(options.stateDir);
    registerAccountService(server, accounts, signer, seed.value("servers", nlohmann::ordered_json::object()));
    registerGiftCodeService(server);
    // The game server: the world answers the commands, and a test's scripted answers (a
    // CmdService made later) take precedence over it.
    auto gameWorld = std::make_shared<world::GameWorld>(seed, signer, options.stateDir, options.resetWorld);
    if (options.worldClock) gameWorld->setClock(options.worldClock);
    // The offset is worked out from the world's own time, so a clock given in the options has to
    // be set before this.
    gameWorld->setActivityOffset(options.tester.activityOffsetMs(gameWorld->nowMs()));
    world::registerWorldFeatures(*gameWorld);
    world::registerGameWorld(server, gameWorld);
    // An empty key is replaced by 16 random bytes, that is 32 hex digits.
    registerPaymentService(server, gameWorld, accounts,
                           options.chargeSignKey.empty() ? Secrets::randomHex(16) : options.chargeSignKey);
    // The error-log script.
    static_cast<void>(CmdService(server));
}

}  // namespace devserver
