/*
 * Reads the global settings from a nested reply object and hands them to the local store and to
 * AdLayoutSizes. FromJson fills a fresh record, so an absent field arrives in Apply as an empty
 * string or 0. Apply passes the base URLs through UsableBase one by one, so a bad one does not
 * hold back the others.
 */
#include "service/net/TGlobalSetting.h"

#include "engine/core/Log.h"
#include "service/core/UrlCheck.h"
#include "service/core/dbLocal.h"
#include "service/net/AdLayoutSizes.h"
#include "service/net/ReplyJson.h"

namespace service {

TGlobalSetting TGlobalSetting::FromJson(const nlohmann::json& o) {
    TGlobalSetting g;
    ReplyJson::Read(o, "P", g.P);
    ReplyJson::Read(o, "RD", g.RD);
    ReplyJson::Read(o, "V", g.V);
    ReplyJson::Read(o, "SessionPeriod", g.SessionPeriod);
    ReplyJson::Read(o, "Banner_IO_Screen_H", g.Banner_IO_Screen_H);
    ReplyJson::Read(o, "Banner_IO_Screen_W", g.Banner_IO_Screen_W);
    ReplyJson::Read(o, "Banner_Icon_H", g.Banner_Icon_H);
    ReplyJson::Read(o, "Banner_Screen_H", g.Banner_Screen_H);
    ReplyJson::Read(o, "Banner_Screen_W", g.Banner_Screen_W);
    ReplyJson::Read(o, "Inter_Icon_H", g.Inter_Icon_H);
    ReplyJson::Read(o, "Inter_Screen_H", g.Inter_Screen_H);
    ReplyJson::Read(o, "Inter_Screen_W", g.Inter_Screen_W);
    return g;
}

namespace {

// The base URLs are opened and downloaded from later: only web URLs are kept.
bool UsableBase(const std::string& url, const char* field) {
    // An empty URL is what an absent field leaves behind, so it is passed over without an error in
    // the log.
    if (url.empty()) return false;
    if (UrlCheck::IsWebUrl(url)) return true;
    eng::Log::Error(std::string("TGlobalSetting: Apply: ERROR : \"") + field +
                    "\" is not a web URL; the stored one stays");
    return false;
}

}  // namespace

void TGlobalSetting::Apply() const {
    if (IdbLocal* store = dbLocal::_this()) {
        // Passed on as read, so a reply without this field hands over 0.
        store->_sessionPeriod(SessionPeriod);
        if (UsableBase(RD, "RD")) store->_domenUrlClick(RD);
        if (UsableBase(P, "P")) store->_domenUrlImage(P);
        if (UsableBase(V, "V")) store->_domenUrlVideo(V);
    } else {
        eng::Log::Error("TGlobalSetting: Apply: no local store; session period and URLs not kept");
    }
    // Stands outside the store check, so the sizes are set even without a store. The arguments are
    // plain floats, and a swapped pair would still compile.
    AdLayoutSizes::Set(Banner_IO_Screen_H, Banner_IO_Screen_W, Banner_Icon_H, Banner_Screen_H,
                       Banner_Screen_W);
    AdLayoutSizes::Set(Inter_Icon_H, Inter_Screen_H, Inter_Screen_W);
}

}  // namespace service
