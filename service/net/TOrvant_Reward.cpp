#include "service/net/TOrvant_Reward.h"

#include "engine/core/Log.h"
#include "service/core/dbLocal.h"
#include "service/net/ReplyJson.h"

namespace service {

TOrvant_Reward TOrvant_Reward::FromJson(const nlohmann::json& o) {
    TOrvant_Reward r;
    ReplyJson::Read(o, "I", r.I);
    ReplyJson::Read(o, "D", r.D);
    ReplyJson::Read(o, "S", r.S);
    ReplyJson::Read(o, "N", r.N);
    return r;
}

void TOrvant_Reward::Apply() const {
    if (I) return;
    IdbLocal* store = dbLocal::_this();
    if (!store) {
        eng::Log::Error("TOrvant_Reward: Apply: no local store; reward limits not kept");
        return;
    }
    // D and S are both int, so swapping them would compile.
    store->SetRewardData(D, S, N);
}

void TOrvant_Reward::Parse(std::string_view _json) {
    TOrvant_Reward reply;
    if (ReplyJson::ReadOrReport(_json, reply, "TOrvant_Reward")) reply.Apply();
}

}  // namespace service
