#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devserver/DevServer.h"

namespace devserver {

// A test fixture with a development server of its own on 127.0.0.1, on a free port, for the
// length of one test. Tests script it through `server` and read what it received (recorded
// for them, without passwords).
class DevServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.recordRequests();
        ASSERT_TRUE(server.start()) << "the development server did not start";
    }
    void TearDown() override { server.stop(); }

    std::string url(const std::string& path) const { return server.url(path); }

    DevServer server;
};

}  // namespace devserver
