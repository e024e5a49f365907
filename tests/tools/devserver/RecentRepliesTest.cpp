// The replies kept for resends: by time, whatever number of commands comes between, and within
// their byte bound, the oldest going first.
#include <gtest/gtest.h>

#include <string>

#include "devserver/world/RecentReplies.h"

namespace {

using devserver::world::RecentReplies;

TEST(RecentRepliesTest, AReplyIsKeptForItsTimeWhateverComesBetween) {
    RecentReplies replies;
    const std::int64_t at = 1700000000000;
    replies.remember("t|17|3|500", R"({"sn":104})", "first", at);
    // The 2000 others carry tiny bodies and the times at to at + 1999, so the first reply must
    // outlast them by age alone.
    for (int i = 0; i < 2000; ++i) replies.remember("t|7|1|" + std::to_string(i), "{}", "other", at + i);
    ASSERT_NE(replies.find("t|17|3|500", R"({"sn":104})", at + RecentReplies::KEEP_MS), nullptr);
    EXPECT_EQ(*replies.find("t|17|3|500", R"({"sn":104})", at + RecentReplies::KEEP_MS), "first");
    EXPECT_EQ(replies.find("t|17|3|500", R"({"sn":105})", at), nullptr) << "other data is another command";
    // Joined without a boundary, both pairs would read t|17|3|500{"sn":104}, and this search would
    // find the wrong reply.
    EXPECT_EQ(replies.find("t|17|3|50", R"(0{"sn":104})", at), nullptr) << "names and data never run together";
    // An age of KEEP_MS is still kept, one millisecond more is not. The last of the others is only
    // KEEP_MS - 1998 old here.
    EXPECT_EQ(replies.find("t|17|3|500", R"({"sn":104})", at + RecentReplies::KEEP_MS + 1), nullptr);
    EXPECT_NE(replies.find("t|7|1|1999", "{}", at + RecentReplies::KEEP_MS + 1), nullptr);
}

TEST(RecentRepliesTest, PastItsBytesTheOldestGoFirstAndTheLatestAlwaysStays) {
    RecentReplies replies;
    const std::string body(RecentReplies::MAX_BYTES / 4, 'x');
    // Four bodies alone would still fit in MAX_BYTES, yet reply 2 must be gone: more than the body
    // counts, so 3, 4 and 5 remain.
    for (int i = 0; i < 6; ++i) replies.remember("t|3|3|" + std::to_string(i), "{}", body, i);
    EXPECT_LE(replies.bytes(), RecentReplies::MAX_BYTES);
    EXPECT_EQ(replies.find("t|3|3|0", "{}", 6), nullptr);
    EXPECT_EQ(replies.find("t|3|3|2", "{}", 6), nullptr);
    EXPECT_NE(replies.find("t|3|3|3", "{}", 6), nullptr);
    EXPECT_NE(replies.find("t|3|3|5", "{}", 6), nullptr);

    // A reply over the bound by itself drops the older ones but not itself.
    replies.remember("t|3|3|big", "{}", std::string(RecentReplies::MAX_BYTES * 2, 'y'), 7);
    EXPECT_NE(replies.find("t|3|3|big", "{}", 7), nullptr);
    EXPECT_EQ(replies.find("t|3|3|5", "{}", 7), nullptr);
    replies.clear();
    EXPECT_EQ(replies.bytes(), 0u);
}

}  // namespace
