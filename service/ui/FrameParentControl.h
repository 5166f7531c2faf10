#pragma once

#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonFrameParentControl.h"
#include "service/ui/ButtonSetting.h"
#include "service/ui/IFrameParentControl.h"
#include "service/ui/ParentGateQuestion.h"
#include "service/ui/ZImage.h"

#include <vector>

namespace service {

// The parental gate: a small addition an adult answers before anything
// behind the settings screen (or a link out of the game) is reached. A wrong
// answer shakes the question and asks a new one, with no limit and no record;
// the close button gives up. Presses during any of its sequences are dropped.
class FrameParentControl : public AFrame, public IFrameParentControl {
public:
    static constexpr int kAnswerClosed = -99;
    static constexpr float kShowSpeed = 1.33f;   // slide steps per second
    static constexpr float kHitSpeed = 1.44f;    // pop steps per second
    static constexpr float kHitPopScale = 1.3f;  // the answer's scale at the pop's peak
    static constexpr float kHitWait = 0.61f;     // seconds after the pop
    static constexpr float kMissStart = 0.5f;    // the shake runs from 0.5 to 1 (half a second)
    static constexpr float kMissWait = 0.377f;   // seconds after the shake
    static constexpr float kShakeDegreesPerSecond = 2160;
    static constexpr float kShakeAmplitude = 0.05f;
    static constexpr float kBgAlpha = 0.55f;  // the dimming at rest

    ZImage mc_ysBgFon;  // full-screen dimming
    eng::SpriteRenderer* mh_spRenBgFon = nullptr;
    ZImage mc_ysFrameBg;  // the panel
    eng::Transform* mh_transButBack = nullptr;
    ButtonSetting* mc_butBack = nullptr;  // the close button (_CLOSED)
    eng::Transform* mh_transScale = nullptr;
    eng::Curve mac_scaleHit;
    eng::Transform* mh_transNumbers = nullptr;  // the question row, shaken on a miss
    eng::TextMesh* mh_textNumber_1 = nullptr;
    eng::TextMesh* mh_textNumber_2 = nullptr;
    eng::TextMesh* mh_textNumber_answer = nullptr;
    ZImage mm_exampleBGs;  // the question's plate
    std::vector<ButtonFrameParentControl*> ml_butFrameParentControl;
    eng::TextMesh* mh_textTitle1 = nullptr;
    eng::TextMesh* mh_textTitle2 = nullptr;

    static void Fields(eng::FieldSet<FrameParentControl>& f);

    static constexpr float kPositionZ = 2;  // in front of the screens it guards

    static IFrameParentControl* _this() { return mi_this; }
    // The gate standing alone under the service camera, built once from its
    // template when no gate exists yet (a settings layout's own gate counts).
    static IFrameParentControl* Create();

    void Init() override;
    void InitLocal() override;
    void Show() override;
    void Ask(OnResult onResult) override;
    void OnClick(AButton& button) override;
    void OnHide() override;
    void SetLanguage(int languageID) override;
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

    // Answers the question: kAnswerClosed gives up, the sum passes, any
    // other number is a miss. Dropped while a sequence runs.
    void Answer(int number);
    int _rndAnswer() const { return m_rndAnswer; }
    bool busy() const { return m_sequence.IsRunning(); }

protected:
    void OnRemove() override;
    eng::Sequence IEShow() override;
    eng::Sequence IEHide() override;

private:
    eng::Sequence IEHit();
    eng::Sequence IEMiss();
    void SetRootY(float y);
    void SetBgAlpha(float alpha);
    void Layout(bool landscape);

    int m_rndAnswer = 0;
    float m_angle = 0;  // running shake angle in degrees; never reset
    OnResult m_onResult;
    inline static IFrameParentControl* mi_this = nullptr;
};

}  // namespace service
