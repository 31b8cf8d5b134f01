// Fetches the advertisement text, once a run, for the title's bottom bar.
#pragma once

#include <string>
#include <string_view>

namespace host {
struct HttpResponse;
}

// The promoted app: its link on another platform, the end of its package name, and three lines that end in newlines.
inline std::string m_strIOS;
inline std::string m_strAOS;
inline std::string m_strText;

// The address of a file on the advertisement server; empty when the game has no server.
std::string GetAdvertisementUrl(const std::string& file);
// The promoted app's store page. A package name that the server has spoilt is left out.
std::string GetPromotedAppLink(const std::string& packagePrefix);

enum XNetMessageID { ID_ADVDATA_DOWNLOAD = 11 };
enum class RequestState { Idle = 0, Busy = 1, Parsed = 3 };

class CXLayerNetWork {
public:
    CXLayerNetWork();
    ~CXLayerNetWork();

    void OnSendMessage(XNetMessageID id) { SetMessage(id); }
    void OnDownloadAdvData(std::string_view text);

    int m_iPendingRequests = 0;
    RequestState m_eState = RequestState::Idle;

private:
    void SetMessage(XNetMessageID id);
    void OnGetFinishedAdvData(const host::HttpResponse& response);
    std::string GetResponseData(const host::HttpResponse& response);
};
