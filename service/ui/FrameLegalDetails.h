#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextMesh.h"
#include "service/ui/AFrame.h"
#include "service/ui/ButtonSetting.h"
#include "service/ui/EButtonSettings.h"
#include "service/ui/ZImage.h"

#include <string>
#include <string_view>

namespace eng {
class Collider2D;
}

namespace service {

class IFrameLegal;
class IScroll;
class Scroll;

// A legal document as a pop-up page: its full text from a text resource,
// dragged up and down, a back button and a link to the same document on the
// maker's site. It has its own pointer handling in place of the click
// dispatcher: buttons react on release, and a release that ends a drag
// presses nothing.
class FrameLegalDetails : public AFrame {
public:
    static constexpr const char* kTextPath = "Zelo/Setting/";
    static constexpr float kShowSpeed = 1.44f;  // show steps per second
    static constexpr float kHideSpeed = 1.8f;   // hide steps per second
    static constexpr float kRootShownY = 2;     // root local y when shown
    static constexpr float kLinkGap = 0.21f;    // between the text and the link line

    eng::Transform* mh_transButBack = nullptr;
    ButtonSetting* mc_butBack = nullptr;                 // _BACK
    eng::BoxCollider2D* mh_boxColliderScroll = nullptr;  // the drag area, with a Scroll
    ZImage mc_ysBgFon;                                   // the page behind the text
    ZImage mc_ysHeader;                                  // the strip under the back button
    eng::Transform* mh_transBody = nullptr;              // the text's top centre
    eng::TextBlock* mh_textBody = nullptr;
    eng::Transform* mh_transBodyLink = nullptr;  // the link line, under the text
    eng::TextMesh* mh_textBodyLink = nullptr;
    ButtonSetting* mc_butLink = nullptr;          // _LEGAL_TO_LINK
    eng::SpriteRenderer* mh_spRenLine = nullptr;  // the link's underline

    static void Fields(eng::FieldSet<FrameLegalDetails>& f);

    // The site page of a document: "/terms" or "/policy" after the base.
    static std::string LinkOf(std::string_view siteBase, EButtonSettings document);
    static const char* NameOf(EButtonSettings document);

    void SetOwner(IFrameLegal* owner) { mi_frameLegal = owner; }
    void Init() override;
    void InitLocal() override {}
    // Loads a document: the text resource kTextPath + its name.
    void SetType(EButtonSettings document);
    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void OnClick(AButton& button) override;
    void SetLanguage(int /*languageID*/) override {}
    void SetOrientationPortrait() override;
    void SetOrientationLandscape() override;

    EButtonSettings _eButtonType() const { return me_buttonType; }
    Scroll* scroll() const;
    bool busy() const { return m_sequence.IsRunning(); }
    bool dragging() const { return mi_scroll != nullptr; }

protected:
    // The click dispatcher leaves this page alone: it reads the pointer itself.
    bool ClickTest() const override { return false; }
    void Update() override;
    eng::Sequence IEShow() override;
    eng::Sequence IEHide() override;

private:
    void Layout(bool landscape);
    void PlaceLink();
    void SetRootY(float y);
    void SetBgAlpha(float alpha);
    void SetBackShown(bool shown);
    void SetDragEnabled(bool enabled);
    void OpenLink();
    eng::Collider2D* ColliderAt(eng::Vec2 screenPoint) const;
    // One pointer event: a press (down), a held pointer, or else a release.
    void OnPointer(bool down, bool held, eng::Vec2 position);

    EButtonSettings me_buttonType = EButtonSettings::_PRIVACY_POLISY;
    eng::Collider2D* m_collider2D = nullptr;
    IScroll* mi_scroll = nullptr;
    IFrameLegal* mi_frameLegal = nullptr;
    int m_finger = kNoFinger;  // the pointer being followed
    static constexpr int kNoFinger = -1000;
    static constexpr int kMouse = -1001;
};

}  // namespace service
