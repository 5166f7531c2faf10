/*
 * Logs a problem behind the prefix and adds it to the count.
 */
#include "game/core/SceneChecker.h"

#include "engine/core/Log.h"

namespace game {

void SceneChecker::Problem(const std::string& text) {
    eng::Log::Error(m_prefix + text);
    ++m_count;
}

}  // namespace game
