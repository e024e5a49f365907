#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/net/HttpClient.h"

struct curl_slist;

namespace engine::net {

// One transfer as the client's core sees it: the request to make, what has been received,
// and the callbacks to deliver to while the caller's handle lives.
struct Transfer {
    ~Transfer();

    std::string method;  // "GET" or "POST"
    std::string url;
    std::string postBody;
    std::chrono::milliseconds timeout{0};
    std::uint64_t maxBodyBytes = 0;
    bool followRedirects = true;
    HttpClient::ResultCallback onResult;
    HttpClient::ProgressCallback onProgress;

    void* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool bodyTooLong = false;
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
    std::uint64_t reportedLoaded = 0;
    std::uint64_t reportedTotal = 0;
    bool progressDirty = false;
    char errorText[256] = {};  // CURL_ERROR_SIZE
};

}  // namespace engine::net
