/*
 * Opens shared libraries at run time and looks functions up by name, checking that a failure shows
 * in the return value and in an error text naming the library or function.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine::core {
namespace {

TEST(SharedLibrary, MissingLibraryIsNotOpenAndSaysWhich) {
    SharedLibrary library = SharedLibrary::open("libtolvane-not-there.so.7");
    EXPECT_FALSE(library.isOpen());
    EXPECT_NE(library.error().find("cannot load libtolvane-not-there.so.7"), std::string::npos) << library.error();
    void (*function)() = nullptr;
    // With no library open, the lookup must fail and leave the pointer null, so a caller can test
    // either one.
    EXPECT_FALSE(library.resolve(function, "anything"));
    EXPECT_EQ(function, nullptr);
}

TEST(SharedLibrary, ResolvesFunctionsAndNamesAMissingOne) {
    SharedLibrary library = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(library.isOpen()) << library.error();
    // The pointer takes its type from strlen's own declaration, because a symbol name carries no
    // signature that could be checked.
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(library.resolve(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);
    void (*missing)() = nullptr;
    EXPECT_FALSE(library.resolve(missing, "tolvane_no_such_function"));
    EXPECT_NE(library.error().find("libc.so.6 has no tolvane_no_such_function"), std::string::npos) << library.error();
    // Moved, the library stays open in its new owner only.
    SharedLibrary moved = std::move(library);
    EXPECT_TRUE(moved.isOpen());
    EXPECT_FALSE(library.isOpen());
    EXPECT_TRUE(moved.resolve(length, "strlen"));
}

}  // namespace
}  // namespace engine::core
