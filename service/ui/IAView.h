#pragma once

#include <string>

namespace service {

class AButton;

// A service screen or a page of one: shown, hidden, relabelled for a
// language and laid out for portrait or landscape.
class IAView {
public:
    virtual ~IAView() = default;
    virtual const std::string& _keyCategory() const = 0;
    virtual void OnClick(AButton& button) = 0;
    virtual void SetLanguage(int languageID) = 0;
    virtual void SetOrientationPortrait() = 0;
    virtual void SetOrientationLandscape() = 0;
    virtual void Hide() = 0;
};

}  // namespace service
