#pragma once

#include "engine/core/Behaviour.h"
#include "service/ui/IFader.h"

namespace service::standin {

// Stands in for the service fader: the same timing (1.233 alpha units per
// second, the test on the value before each frame's change), nothing drawn yet.
class StandinFader : public eng::Behaviour, public IFader {
public:
    static constexpr float kSpeed = 1.233f;

    void StartingFrom50(OnFader onFader100) override;

    float alpha() const { return m_step; }
    bool fading() const { return m_fading; }

protected:
    void OnCreate() override;
    void OnRemove() override;
    void Update() override;

private:
    OnFader m_finish;
    float m_step = 0;
    bool m_fading = false;
};

}  // namespace service::standin
