#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/net/HttpClient.h"

struct curl_slist;

namespace engine::net {

// One transfer: the request to make and, on the core's thread, what has been received. The
// callbacks go to the loop's side of the core when the transfer starts.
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

    std::uint64_t id = 0;
    bool reportsProgress = false;
    void* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool bodyTooLong = false;
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
    bool progressDirty = false;
    char errorText[256] = {};  // CURL_ERROR_SIZE
};

}  // namespace engine::net
