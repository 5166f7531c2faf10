#pragma once

#include "engine/text/TextMesh.h"
#include "service/ui/AButtonSetting.h"
#include "service/ui/ZImageWithBox.h"

#include <string>

namespace service {

// A plain button of the settings screens: a plate and a label.
class ButtonSetting : public AButtonSetting {
public:
    ZImageWithBox mc_zIamgeWhithBox;  // the plate
    eng::TextMesh* mh_text = nullptr;

    static void Fields(eng::FieldSet<ButtonSetting>& f);

    ZImageWithBox& _zImageWithBox() { return mc_zIamgeWhithBox; }
    void SetLanguage(const std::string& textLocale) override;
};

}  // namespace service
