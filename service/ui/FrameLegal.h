#pragma once

#include "service/ui/AFrameButtons.h"
#include "service/ui/FrameLegalDetails.h"
#include "service/ui/IFrameLegal.h"

namespace service {

// The legal page of the settings screen: the privacy policy and terms of use
// buttons; each opens its text in the pop-up FrameLegalDetails. While a text
// is open the list takes no clicks.
class FrameLegal : public AFrameButtons, public IFrameLegal {
public:
    static constexpr const char* kTemplate = "FrameLegal";

    FrameLegalDetails* mc_frameLegalDetails = nullptr;

    static void Fields(eng::FieldSet<FrameLegal>& f);

    static IFrameLegal* _this() { return mi_this; }
    // Built on its own into a parent (a settings tab's place, or the camera).
    static FrameLegal* Create(eng::Transform* parent = nullptr, float z = 0) {
        return CreateIn<FrameLegal>(kTemplate, parent, z);
    }

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;
    void OnHideFrameDetails() override;
    bool detailsOpen() const { return m_detailsOpen; }

protected:
    bool ClickTest() const override { return !m_detailsOpen; }
    EButtonSettings TabValue() const override { return EButtonSettings::_FRAME_LEGAL; }
    void OnRemove() override;
    void Layout(bool landscape) override;

private:
    bool m_detailsOpen = false;
    inline static IFrameLegal* mi_this = nullptr;
};

}  // namespace service
