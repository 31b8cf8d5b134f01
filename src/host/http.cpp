/*
 * Fetches URLs with libcurl, either on the caller's thread or on one worker per request. A worker
 * fills in its own entry of the request list and then marks it done; DeliverHttpReplies later
 * finds the mark, calls the reply function on its own thread and drops the entry. The list has no
 * lock, so starting, delivering and cancelling belong on one thread.
 */
#include "host/http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <thread>

namespace host {

namespace {

constexpr long c_iMaxRedirects = 5;
constexpr int c_iPollMs = 20;
constexpr const char* c_strProtocols = "http,https";

// The worker is declared last so that it is destroyed first: its destructor requests a stop and
// joins while the response and the flag it writes to still exist.
struct Request {
    std::function<void(const HttpResponse&)> onReply;
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker;
};

// A list, because each worker holds a reference to its entry, which must stay put while others
// come and go.
std::list<Request> g_listRequests;

// Returning fewer bytes than were offered makes curl fail the transfer, so a body that would pass
// the limit ends in an error. A body of exactly the limit still fits.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > c_iHttpSizeLimit) return 0;
    body.append(data, size);
    return size;
}

// Polls instead of blocking, so that quitting never waits for a slow server.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, c_iPollMs, nullptr);
    }
    // A transfer that was stopped midway has left no message, and so counts as aborted.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse Transfer(const std::string& url, const std::stop_token& stop) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (started != CURLE_OK || !transfer) return {.error = "the HTTP client did not start"};

    HttpResponse response;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, c_strProtocols);
    curl_easy_setopt(transfer.get(), CURLOPT_REDIR_PROTOCOLS_STR, c_strProtocols);
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, c_iMaxRedirects);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, c_iHttpTimeLimitMs);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name lookup that hangs is waited for, whatever the time limit.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = Perform(transfer.get(), stop);
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // Curl reports a 404 as CURLE_OK, so the status is checked too: 204 / 100 is 2 and passes, 404
    // / 100 is 4 and gets the HTTP error text below.
    response.succeeded = result == CURLE_OK && response.status / 100 == 2;
    if (!response.succeeded)
        response.error = curl_easy_strerror(result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result);
    return response;
}

}  // namespace

HttpResponse HttpGet(const std::string& url) {
    return Transfer(url, {});
}

void HttpRequest(const std::string& url, std::function<void(const HttpResponse&)> onReply) {
    Request& request = g_listRequests.emplace_back();
    request.onReply = std::move(onReply);
    request.worker = std::jthread([url, &request](const std::stop_token& stop) {
        request.response = Transfer(url, stop);
        // Set last: whoever sees the flag may read the whole response without a lock.
        request.done = true;
    });
}

void DeliverHttpReplies() {
    g_listRequests.remove_if([](const Request& request) {
        if (!request.done) return false;
        request.onReply(request.response);
        return true;
    });
}

void CancelHttpRequests() {
    // Destroying an entry stops and joins its worker, and its reply function is not called.
    g_listRequests.clear();
}

}  // namespace host
