#pragma once

#include "engine/text/TextMesh.h"
#include "service/ui/AButtonSetting.h"
#include "service/ui/ZImageWithBox.h"

namespace service {

// One answer button of the parental gate: a plate with a digit. A press
// pulses it and then clicks, like every settings button.
class ButtonFrameParentControl : public AButtonSetting {
public:
    ZImageWithBox mc_ysRenBg;  // the plate
    eng::TextMesh* mh_text = nullptr;

    static void Fields(eng::FieldSet<ButtonFrameParentControl>& f);

    ZImageWithBox& _ysRenBg() { return mc_ysRenBg; }
    int _number() const { return m_number; }
    void SetNumber(int number);

private:
    int m_number = 0;
};

}  // namespace service
