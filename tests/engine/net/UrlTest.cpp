/*
 * Checks Url's percent-encoding, its building of query strings and the joining of a query to an
 * existing address.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

using engine::net::Url;

TEST(Url, EncodeKeepsUnreservedAndEscapesEveryOtherByte) {
    // The input with an explicit length of 2 starts with a zero byte, so encode must go by size
    // and not stop at a terminator.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"a&b=c", "a%26b%3Dc"},
        {"100%", "100%25"},
        {"船长", "%E8%88%B9%E9%95%BF"},
        {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
        {std::string("\0\xff", 2), "%00%FF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::encode(c.in), c.out) << c.in;
}

TEST(Url, QueryKeepsTheOrderGiven) {
    const Url::Pairs pairs = {{"z", "1"}, {"a", "x y"}, {"token", "t-1.~"}, {"z", "2"}};
    EXPECT_EQ(Url::buildQuery(pairs), "z=1&a=x%20y&token=t-1.~&z=2");
    EXPECT_EQ(Url::buildQuery({}), "");
}

TEST(Url, WithQueryJoinsWithTheRightSeparator) {
    const Url::Pairs pairs = {{"a", "1"}};
    EXPECT_EQ(Url::withQuery("http://h/cmd.php", pairs), "http://h/cmd.php?a=1");
    EXPECT_EQ(Url::withQuery("http://h/cmd.php?v=2", pairs), "http://h/cmd.php?v=2&a=1");
    // A trailing question mark already separates, so no & is added after it. With no pairs the
    // address stays as it was.
    EXPECT_EQ(Url::withQuery("http://h/cmd.php?", pairs), "http://h/cmd.php?a=1");
    EXPECT_EQ(Url::withQuery("http://h/cmd.php", {}), "http://h/cmd.php");
}
