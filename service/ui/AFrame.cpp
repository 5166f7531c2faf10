/*
 * Shows and hides a page by its active flag, and slides its root along world y for the animated
 * variants. Both slides take about 0.27 s (1 / 3.77) and share one curve, which the hide reads
 * backwards. IEHide leaves the object active, so its caller has to deactivate it.
 */
#include "service/ui/AFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "service/ui/Frames.h"

namespace service {

namespace {
float SlideY(float t) {
    IFrames* frames = Frames::_this();
    return frames ? frames->_acShowFrameType().Evaluate(t) : 1.0f;
}

void SetWorldY(eng::Transform& trans, float y) {
    eng::Vec3 p = trans.position();
    trans.SetPosition({p.x, y, p.z});
}
}  // namespace

void AFrame::Init() {
    gameObject().SetActive(false);
}

void AFrame::Show() {
    gameObject().SetActive(true);
}

void AFrame::Hide() {
    gameObject().SetActive(false);
}

eng::Sequence AFrame::IEShow() {
    eng::Transform& root = mh_trans ? *mh_trans : transform();
    for (float t = 0;;) {
        t += eng::Time::deltaTime() * kSlideSpeed;
        if (t >= 1) break;
        SetWorldY(root, SlideY(t));
        co_await eng::WaitFrame{};
    }
    SetWorldY(root, 1);
}

eng::Sequence AFrame::IEHide() {
    eng::Transform& root = mh_trans ? *mh_trans : transform();
    for (float t = 1;;) {
        t -= eng::Time::deltaTime() * kSlideSpeed;
        if (t <= 0) break;
        SetWorldY(root, SlideY(t));
        co_await eng::WaitFrame{};
    }
    // Set outright, so the slide ends at -1 whatever the curve gives near 0.
    SetWorldY(root, -1);
}

}  // namespace service
