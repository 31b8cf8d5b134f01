/*
 * Fetches the advertisement text and splits it into the promoted app's two links and three lines.
 * SetMessage builds the address and sends the request; the reply passes through GetResponseData to
 * OnDownloadAdvData, which fills the global strings that GetPromotedAppLink reads. Without a
 * server no request is made, and the state stays as it was.
 */
#include "online/network_layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/host.h"
#include "host/http.h"
#include "online/services.h"

namespace {

constexpr std::string_view c_strAdFolder = "/xe/ad/zelkorin_2/";
constexpr std::size_t c_iRecordLength = 5;

// Runs of tabs and line ends count as one separator, so a field is never empty, while spaces stay
// inside it. The fields are views into the text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\t\r\n", start), text.size());
        if (end > start) fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool IsPackageCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

}  // namespace

std::string GetAdvertisementUrl(const std::string& file) {
    std::string_view server = host::GetSettings().adServer;
    // The folder begins with a slash of its own, so one at the end of the server address is
    // dropped.
    if (server.ends_with('/')) server.remove_suffix(1);
    return server.empty() ? "" : fmt::format("{}{}{}", server, c_strAdFolder, file);
}

std::string GetPromotedAppLink(const std::string& packagePrefix) {
    // One character outside letters, digits, dots and underscores drops the whole ending, and the
    // link then names the prefix alone.
    return GetStoreLink(packagePrefix + (std::ranges::all_of(m_strAOS, IsPackageCharacter) ? m_strAOS : ""));
}

CXLayerNetWork::CXLayerNetWork() {
    // These strings are globals, so making a new layer also clears what an earlier one fetched.
    m_strIOS = m_strAOS = m_strText = "";
}

// A reply must not find the layer gone.
CXLayerNetWork::~CXLayerNetWork() {
    host::CancelHttpRequests();
}

void CXLayerNetWork::SetMessage(XNetMessageID id) {
    const std::string url = id == ID_ADVDATA_DOWNLOAD ? GetAdvertisementUrl("adv_96.txt") : "";
    if (url.empty()) return;

    m_eState = RequestState::Busy;
    // Counted before the request is handed over, so the reply finds it already there.
    ++m_iPendingRequests;
    host::Log(fmt::format("CXLayerNetWork::OnGetConnect: \n{} \n", url));
    host::HttpRequest(url, [this](const host::HttpResponse& response) { OnGetFinishedAdvData(response); });
}

void CXLayerNetWork::OnGetFinishedAdvData(const host::HttpResponse& response) {
    const std::string body = GetResponseData(response);
    if (body.empty()) return;

    OnDownloadAdvData(body);
    --m_iPendingRequests;
}

std::string CXLayerNetWork::GetResponseData(const host::HttpResponse& response) {
    host::Log("db response completed");
    host::Log(fmt::format("response code: {} ", response.status));
    if (response.succeeded) {
        host::Log("Http Test, dump data:\n " + response.body);
        return response.body;
    }

    host::Log("response failed");
    host::Log("error buffer: " + response.error);
    // A failure clears the whole count here. The empty string then makes the caller return early,
    // which keeps the count from dropping below zero.
    m_iPendingRequests = 0;
    host::ShowMessageBox("You need internet to play game one.", "Alert");
    return "";
}

void CXLayerNetWork::OnDownloadAdvData(std::string_view text) {
    m_eState = RequestState::Busy;
    host::Log("#start ");
    const std::vector<std::string_view> fields = SplitFields(text);

    // Each complete record replaces the one before. The end mark counts only where a record has ended: the first
    // field is always a link, whatever it holds.
    for (std::span rest(fields); rest.size() >= c_iRecordLength;) {
        // The strings take copies, since the fields are gone once the reply has been handled.
        m_strIOS = rest[0];
        m_strAOS = rest[1];
        m_strText = fmt::format("{}\n{}\n{}\n", rest[2], rest[3], rest[4]);
        host::Log(fmt::format("iOS: {} \nAOS: {} \nText: {} \nText: {} \nText: {} ", rest[0], rest[1], rest[2], rest[3],
                              rest[4]));
        // Ten fields without a mark make two records, and the second one stays. Seven make one
        // record, and the last two fields are ignored.
        rest = rest.subspan(c_iRecordLength);
        if (!rest.empty() && rest.front() == "#") {
            host::Log("#end ");
            break;
        }
    }
    m_eState = RequestState::Parsed;
}
