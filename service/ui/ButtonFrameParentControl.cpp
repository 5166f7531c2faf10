/*
 * Keeps the digit as a number beside its label, so the answer is read without parsing text and
 * works without a label.
 */
#include "service/ui/ButtonFrameParentControl.h"

#include <string>

namespace service {

void ButtonFrameParentControl::Fields(eng::FieldSet<ButtonFrameParentControl>& f) {
    AButtonSetting::Fields(f);
    f.Add("mc_ysRenBg", &ButtonFrameParentControl::mc_ysRenBg)
        .Add("mh_text", &ButtonFrameParentControl::mh_text);
}

void ButtonFrameParentControl::SetNumber(int number) {
    m_number = number;
    if (mh_text) mh_text->text = std::to_string(number);
}

}  // namespace service
