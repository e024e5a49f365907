#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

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
        // Session, signature, ticket and authorisation names.
        {"session=S1&sessionid=S2&sid=S3&x=1", "session=***&sessionid=***&sid=***&x=1"},
        {"Cookie: PHPSESSID=abc; lang=zh", "Cookie: PHPSESSID=***; lang=zh"},
        {R"({"signature":"S","ticket":"T","auth":"A","resid":7})",
         R"({"signature":"***","ticket":"***","auth":"***","resid":7})"},
        {"Authorization: Bearer eyJ.abc\nAccept: */*", "Authorization: ***\nAccept: */*"},
        {"Authorization: Basic dXNlcjpwdw==", "Authorization: ***"},
        // A newline or tab between the name and its value.
        {"token:\n  T-1\nnext", "token:\n  ***\nnext"},
        {"password:\tP-1 ok", "password:\t*** ok"},
        {"{\"token\":\n\"T-2\"}", "{\"token\":\n\"***\"}"},
        // Arrays and objects as values.
        {R"({"token":["a","b"],"n":1})", R"({"token":***,"n":1})"},
        {R"({"auth":{"user":"u","pwd":"p"},"n":1})", R"({"auth":***,"n":1})"},
        {R"({"data":"{\"ticket\":[1,{\"x\":\"]\"}],\"n\":2}"})", R"({"data":"{\"ticket\":***,\"n\":2}"})"},
        {R"({"token":["never closed)", R"({"token":***)"},
        // URL-encoded JSON and forms.
        {"data=%7B%22token%22%3A%22T-3%22%2C%22n%22%3A1%7D", "data=%7B%22token%22%3A%22***%22%2C%22n%22%3A1%7D"},
        {"data=%7B%22sid%22%3A42%7D&x=1", "data=%7B%22sid%22%3A***%7D&x=1"},
        {"q=token%3DT-4%26a%3D1", "q=token%3D***%26a%3D1"},
        {"100% done, 50%off", "100% done, 50%off"},
    };
    for (const auto& c : cases) EXPECT_EQ(redact(c.in), c.out) << c.in;
}

// Secrets written in the other ways a text may carry them.
TEST(Redact, MasksEscapedQuotedAndLoginForms) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        // A JSON escape in the name.
        {R"({"\u0074oken":"T-1","n":1})", R"({"\u0074oken":"***","n":1})"},
        {R"({"pass\u0077ord":"P"})", R"({"pass\u0077ord":"***"})"},
        {R"({"\u0022token":1})", R"({"\u0022token":***})"},
        // Percent-encoding applied twice (or three times).
        {"data=%257B%2522token%2522%253A%2522T-2%2522%257D", "data=%257B%2522token%2522%253A%2522***%2522%257D"},
        {"q=token%253DT-3%2526a%253D1", "q=token%253D***%2526a%253D1"},
        {"q=token%25253DT-4", "q=token%25253D***"},
        // Single quotes, as a printed dictionary has them.
        {"{'token': 'T-5', 'n': 1}", "{'token': '***', 'n': 1}"},
        {"{'password':'it\\'s'}", "{'password':'***'}"},
        {"the token's value is fine", "the token's value is fine"},
        // The account login: its second value is the password.
        {"url:http://a/account/auth.php param1=bob&param2=hunter2&param3=0",
         "url:http://a/account/auth.php param1=bob&param2=***&param3=0"},
        {"POST /account/AUTH.PHP {\"param2\":\"pw\"}", "POST /account/AUTH.PHP {\"param2\":\"***\"}"},
        {"cmd.php param2=7", "cmd.php param2=7"},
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

// A stamped line starts with the milliseconds since the trace clock started, and is redacted
// all the same; the stamps never go back.
TEST(Trace, StampedLinesCarryTheirTimeAndAreRedacted) {
    std::vector<std::string> captured;
    auto previous = Trace::setSink([&](const std::string& line) { captured.push_back(line); });
    Trace::setTimestamps(true);
    Trace::write("login token=SECRET ok");
    Trace::write("second");
    Trace::setTimestamps(false);
    Trace::write("plain");
    Trace::setSink(previous);
    ASSERT_EQ(captured.size(), 3u);
    const std::regex stamped(R"(\[(\d+\.\d{3})\] (.*))");
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(captured[0], first, stamped)) << captured[0];
    ASSERT_TRUE(std::regex_match(captured[1], second, stamped)) << captured[1];
    EXPECT_EQ(first[2], "login token=*** ok");
    EXPECT_LE(std::stod(first[1]), std::stod(second[1]));
    EXPECT_EQ(captured[2], "plain");
}
