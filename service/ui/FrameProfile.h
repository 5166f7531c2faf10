/*
 * Supplies the template name, tab value and label key that turn the shared one-button page into
 * the profile page; Create passes the template to CreateIn, and clicks and labelling stay in the
 * base.
 */
#pragma once

#include "service/ui/FrameOneButton.h"

namespace service {

// The profile page: one labelled button that does nothing yet.
class FrameProfile : public FrameOneButton {
public:
    static constexpr const char* kTemplate = "FrameProfile";
    static FrameProfile* Create(eng::Transform* parent = nullptr, float z = 0) {
        return CreateIn<FrameProfile>(kTemplate, parent, z);
    }
    static void Fields(eng::FieldSet<FrameProfile>& f) { FrameOneButton::Fields(f); }

protected:
    EButtonSettings TabValue() const override { return EButtonSettings::_FRAME_PROFILE; }
    const char* LabelKey() const override { return "profilesignIn"; }
};

}  // namespace service
