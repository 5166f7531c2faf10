/*
 * Reads the event count from a reply; a failed read leaves the record at its defaults, so Parse
 * can ignore ReadOrReport's result.
 */
#include "service/net/TEvents.h"

#include "service/net/ReplyJson.h"

namespace service {

TEvents TEvents::FromJson(const nlohmann::json& o) {
    TEvents reply;
    ReplyJson::Read(o, "Result", reply.Result);
    return reply;
}

int TEvents::Parse(std::string_view _json) {
    TEvents reply;
    ReplyJson::ReadOrReport(_json, reply, "TEvents");
    return reply.Result;
}

}  // namespace service
