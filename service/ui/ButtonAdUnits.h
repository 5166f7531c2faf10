#pragma once

#include "engine/scene/FieldLoad.h"
#include "service/ui/AButton.h"
#include "service/ui/EButton.h"

namespace service {

// A button of the dialogs and ad layouts: clicks at once, no animation.
class ButtonAdUnits : public AButton {
public:
    EButton me_button = EButton::_NONE;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("me_button", &ButtonAdUnits::me_button);
    }

    EButton _ebutton() const { return me_button; }
    void Click(service::OnClick callback) override;

protected:
    eng::Sequence IEClick() override;
};

}  // namespace service
