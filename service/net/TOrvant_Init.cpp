/*
 * Reads the init reply and applies its reward limits and global settings. Parse lets ReadText
 * build the complete record before Apply runs, so one bad field in "A" or "G" also keeps the
 * limits in "R" from being applied.
 */
#include "service/net/TOrvant_Init.h"

#include "engine/core/Log.h"
#include "service/net/ReplyJson.h"

namespace service {

TOrvant_Init TOrvant_Init::FromJson(const nlohmann::json& o) {
    TOrvant_Init r;
    ReplyJson::Read(o, "G", r.G);
    ReplyJson::Read(o, "R", r.R);
    ReplyJson::Read(o, "A", r.A);
    ReplyJson::Read(o, "E", r.E);
    return r;
}

void TOrvant_Init::Apply() const {
    if (!E.empty()) {
        eng::Log::Warning("TOrvant_Init: the server answered an error; nothing applied: " + E);
        return;
    }
    // "R" and "G" are independent: when one is missing, that is logged and the other is still
    // applied.
    if (R) {
        R->Apply();
    } else {
        eng::Log::Warning("TOrvant_Init: no reward limits (\"R\") in the reply; stored ones kept");
    }
    if (G) {
        G->Apply();
    } else {
        eng::Log::Warning(
            "TOrvant_Init: no global settings (\"G\") in the reply; stored ones kept");
    }
}

bool TOrvant_Init::Parse(std::string_view _json) {
    TOrvant_Init reply;
    std::string error;
    if (!ReplyJson::ReadText(_json, reply, error)) {
        eng::Log::Error("TOrvant_Init: Parse: unreadable reply, nothing applied: " + error);
        return false;
    }
    reply.Apply();
    return true;
}

}  // namespace service
