#include <gtest/gtest.h>

#include <string>

#include "engine/core/Redact.h"
#include "engine/core/Trace.h"

using engine::core::redact;
using engine::core::Trace;

TEST(Redact, MasksSecretsAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"cmd.php?moduleId=2&actId=1&token=abc123&version=1", "cmd.php?moduleId=2&actId=1&token=***&version=1"},
        {"user=bob&password=hunter2", "user=bob&password=***"},
        {R"({"openid":"u1","token":"t-9","x":1})", R"({"openid":"u1","token":"***","x":1})"},
        {R"({"pwd": "se\"cret"})", R"({"pwd": "***"})"},
        // JSON carried as text inside JSON, as the command payload is.
        {R"({"data":"{\"password\":\"a\\\"b\",\"n\":1}"})", R"({"data":"{\"password\":\"***\",\"n\":1}"})"},
        {R"({"data":"{\"token\":42}"})", R"({"data":"{\"token\":***}"})"},
        // A value ending in a backslash: the backslash is part of the secret.
        {R"({"pwd":"ab\\"})", R"({"pwd":"***"})"},
        {R"({"data":"{\"password\":\"ab\\\\\"}"})", R"({"data":"{\"password\":\"***\"}"})"},
        {"card_no=6222000011112222&amount=10", "card_no=***&amount=10"},
        {"appKey: K-42 done", "appKey: *** done"},
        {"nothing secret here: 42", "nothing secret here: 42"},
        {"token=", "token=***"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(redact(c.in), c.out) << c.in;
}

TEST(Trace, EveryLineIsRedacted) {
    std::string captured;
    auto previous = Trace::setSink([&](const std::string& line) { captured = line; });
    Trace::write("login token=SECRET ok");
    Trace::setSink(previous);
    EXPECT_EQ(captured, "login token=*** ok");
}
