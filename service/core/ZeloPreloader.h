#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "service/core/EZeloResult.h"

#include <memory>

namespace eng {
class Transform;
}

namespace service {

// The first scene's behaviour: starts the service center, waits for its
// answer behind the game's loading screen (a logo and a turning indicator)
// and then fades to half black and loads the game scene. A failed start is
// tried again after 1 s, 2 s, 3 s ...
class ZeloPreloader : public eng::Behaviour {
public:
    static void Fields(eng::FieldSet<ZeloPreloader>& f);

    // Seconds before the next retry; grows by one with every retry.
    inline static float m_timeReStart = 1;

    void ZeloStarting();
    void LoadNextScena();

    // Editor-set values: the loading indicator and how fast it turns
    // (degrees a second), and the scene that follows.
    eng::Transform* mt_indicator = nullptr;
    float m_indicatorSpeed = -180;
    int m_sceneIndex = 1;

    bool isLoadingNext() const { return m_isLoadingNext; }

protected:
    void Start() override;
    void Update() override;
    void OnRemove() override;

private:
    void OnZeloInsta(EZeloResult _eZeloResult);
    eng::Sequence IERestart(float seconds);

    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_isLoadingNext = false;
};

}  // namespace service
