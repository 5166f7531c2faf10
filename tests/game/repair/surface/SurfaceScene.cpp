/*
 * Reseeds the engine's random generator and enters a level until the wanted tool is drawn, then
 * takes it by its slot and drives it across its faults. The working loop looks up the first
 * unfixed fault afresh each frame, so the tool moves on once one is fixed. The sound queries read
 * the shared sound object, which must exist by then.
 */
#include "game/repair/surface/SurfaceScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Sound.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <stdexcept>

namespace testing_support {

std::string Playing(const eng::AudioSource* channel) {
    return channel && channel->isPlaying() ? channel->playingClip().path() : "";
}

int SurfaceScene::EnterWith(int id, std::string_view tool) {
    // Seeds 1 to 39 are tried in a fixed order, so a run can be repeated.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        e->random().Seed(seed);
        Enter(id);
        const auto& drawn = tools().l_usedInstrument;
        for (size_t k = 0; k < drawn.size(); ++k) {
            if (drawn[k]->gameObject().name() == tool) return static_cast<int>(k);
        }
        Enter(0);
    }
    throw std::runtime_error("level " + std::to_string(id) + " never drew " + std::string(tool));
}

game::C_Instrument& SurfaceScene::TakeTool(int id, std::string_view tool) {
    return Take(EnterWith(id, tool));
}

game::C_Problem* SurfaceScene::NextFault(game::C_Instrument& tool) const {
    const game::S_Problem* set = tool.f_GetProblem();
    // With no active set there is no fault, so WorkAll answers true at once.
    if (!set) return nullptr;
    for (game::C_Problem* fault : set->c_problem) {
        if (fault && !fault->m_work) return fault;
    }
    return nullptr;
}

bool SurfaceScene::WorkAll(game::C_Instrument& tool, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        game::C_Problem* fault = NextFault(tool);
        if (!fault) return true;
        MoveRayTo(tool, fault->transform().position().xy());
    }
    // The last allowed move may have fixed the last fault, so look once more.
    return !NextFault(tool);
}

std::string SurfaceScene::Other() const {
    return Playing(game::C_Sound::mc_this->ma_other);
}

std::string SurfaceScene::OtherNext() const {
    return Playing(game::C_Sound::mc_this->ma_otherNext);
}

}  // namespace testing_support
