/*
 * Reads a rating reply and copies it into the static values that the getters return. The first
 * Apply books a reset with ServiceLifetime, and later replies overwrite the values without booking
 * another.
 */
#include "service/net/TRate.h"

#include "engine/core/Log.h"
#include "service/core/ServiceLifetime.h"
#include "service/net/ReplyJson.h"

namespace service {

TRate TRate::FromJson(const nlohmann::json& o) {
    TRate r;
    ReplyJson::Read(o, "N", r.N);
    ReplyJson::Read(o, "Q", r.Q);
    ReplyJson::Read(o, "R", r.R);
    return r;
}

void TRate::Apply() const {
    if (!m_resetPending) {
        m_resetPending = true;
        ServiceLifetime::AtShutdown([] {
            m_timeShowNext = m_qid = m_minCountStar = -1;
            // Cleared with the values, so that the next Apply books a new reset.
            m_resetPending = false;
        });
    }
    m_timeShowNext = N;
    m_qid = Q;
    // An absent "R" is -1 and so gives 2 as well; 4 stays 4.
    m_minCountStar = R > 0 ? R : 2;
}

void TRate::Parse(const std::string& _json, const std::any& /*_object*/) {
    eng::Log::Error("--->> TRate: Parse: _json = " + _json);
    TRate reply;
    if (ReplyJson::ReadOrReport(_json, reply, "TRate")) reply.Apply();
}

}  // namespace service
