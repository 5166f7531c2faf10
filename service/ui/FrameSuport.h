#pragma once

#include "service/ui/FrameOneButton.h"

namespace service {

// The support page: one labelled button that does nothing yet. The settings
// screen keeps its tab hidden.
class FrameSuport : public FrameOneButton {
public:
    static constexpr const char* kTemplate = "FrameSuport";
    static FrameSuport* Create(eng::Transform* parent = nullptr, float z = 0) {
        return CreateIn<FrameSuport>(kTemplate, parent, z);
    }
    static void Fields(eng::FieldSet<FrameSuport>& f) { FrameOneButton::Fields(f); }

protected:
    EButtonSettings TabValue() const override { return EButtonSettings::_FRAME_SUPORT; }
    const char* LabelKey() const override { return "suportemail"; }
};

}  // namespace service
