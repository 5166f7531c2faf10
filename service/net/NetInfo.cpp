/*
 * Turns a command or a ready events URL into one NetInfo for the pipeline, with its URL complete
 * once the constructor ends. The parts are joined without separators, and _AUTH_TOKEN is read at
 * that moment.
 */
#include "service/net/NetInfo.h"

#include "service/net/NetBase.h"

#include <utility>

namespace service {

NetInfo::NetInfo(DL_OnReceive onReceive, std::any extra, PostParams params, Commands::E command,
                 std::string_view baseUrl, bool isApi)
    : mDL_onReceive(std::move(onReceive)),
      m_objectExtra(std::move(extra)),
      ml_postParams(std::move(params)),
      me_netCommand(command) {
    m_urlRequest.assign(baseUrl);
    if (isApi) m_urlRequest += "/api";
    m_urlRequest += Commands::GetValue(command);
    m_urlRequest += NetBase::_AUTH_TOKEN;
}

NetInfo::NetInfo(DL_OnReceive onReceive, PostParams params, std::string urlEvents)
    : mDL_onReceive(std::move(onReceive)),
      m_urlRequest(std::move(urlEvents)),
      ml_postParams(std::move(params)),
      me_netCommand(Commands::_EVENTS) {}

// Keeps the callback, the extra value and any deadline, so the reserve reply reaches the same
// caller within the same time limit.
void NetInfo::SetReserve(std::string url) {
    me_netCommand = Commands::_ORVANT_RESERVE;
    m_urlRequest = std::move(url);
    ml_postParams.clear();
}

}  // namespace service
