#pragma once

#include "service/ui/AFrameButtons.h"

namespace service {

// A page with one labelled button (profile, support). Its own button
// (`_NONE`) does nothing; tabs and the return button go to the screen.
class FrameOneButton : public AFrameButtons {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        AFrameButtons::Fields(f);
    }

    void OnClick(AButton& button) override;
    void SetLanguage(int languageID) override;

protected:
    virtual const char* LabelKey() const = 0;
};

}  // namespace service
