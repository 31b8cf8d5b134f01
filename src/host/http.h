// HTTP GET within a time and a size limit. Only http and https are spoken, redirects included.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace host {

constexpr long c_iHttpTimeLimitMs = 3000;
constexpr std::size_t c_iHttpSizeLimit = 2 * 1024 * 1024;

struct HttpResponse {
    bool succeeded = false;  // The whole body of a 2xx reply arrived.
    long status = 0;
    std::string body;
    std::string error;
};

// Blocks until the reply is in or a limit is reached.
HttpResponse HttpGet(const std::string& url);

// Transfers on a worker; the reply is handed over on the frame thread, between two frames.
void HttpRequest(const std::string& url, std::function<void(const HttpResponse&)> onReply);

// For the frame loop: hands over the replies that have arrived, and abandons every transfer when the run ends.
void DeliverHttpReplies();
void CancelHttpRequests();

}  // namespace host
