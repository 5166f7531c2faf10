#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"
#include "service/core/IServiceUi.h"
#include "service/ui/IDizoRizTextures.h"
#include "service/ui/ILayout.h"
#include "service/ui/ISettingsSprites.h"
#include "service/ui/SettingsOpener.h"
#include "service/ui/ZImageOR.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace service {

class AButton;
class AView;
class ColliderForMainCameraGames;
class Fader;
class IAView;
class LayoutBannerFon;

// The service UI's layout registry, one per run, on a child of the service
// center's object. It owns the service camera (orthographic, 2 units tall;
// every service size is computed from the left screen edge `xLeft`), the
// shared sprites, colours and curves, the service fader, the full-screen dark
// background, the touch blockers and the registered views, and pushes
// orientation and language changes to every view.
//
// To the service center it is the service screens (IServiceUi): it finds
// this component on its children and calls Init once.
//
// It also runs the service UI's one click dispatcher: a press goes to the
// front-most service collider under the finger; when that carries a button,
// the button is pressed for the view that owns it and for no other.
class Layouts : public eng::Behaviour,
                public ILayout,
                public IDizoRizTextures,
                public ISettingsSprites,
                public IServiceUi {
public:
    // The template built under the center when its object has no registry.
    static constexpr const char* kTemplatePath = "Zelo/UI/ServiceUI";
    // Button colours.
    static constexpr eng::Color kButtonActive{0.149f, 0.49f, 0.91f, 1};
    static constexpr eng::Color kButtonDisabled{0.627f, 0.682f, 0.878f, 1};

    ColliderForMainCameraGames* mc_colliderForMainCameraGames = nullptr;
    eng::Camera* mc_camera = nullptr;
    eng::Curve mac_showPopUp;
    eng::Curve mac_buttonClick;
    eng::SpriteRenderer* mh_objBackgroundFullDark = nullptr;
    Fader* mc_fader = nullptr;
    LayoutBannerFon* mc_layoutBannerFon = nullptr;
    std::shared_ptr<eng::Texture> mr_bannerInstall, mr_dizoRiz, mr_interClosed, mr_interClosedIcon,
        mr_interStar, mr_interInstallPortrait;
    ZImageOR mr_switchBg, mr_switchPoint, mr_music, mr_sound, mr_exit,
        mr_rect_180_angle_0_pivol_center, mr_rect_180_angle_0_pivol_topLeft,
        mr_rect_180_angle_0_pivol_topCenter, mr_rect_180_angle_0_pivol_bottonCenter,
        mr_rect_180_angle_34_pivol_center;

    static void Fields(eng::FieldSet<Layouts>& f);

    // The service UI's entry point for the service center: initialises the
    // registry on the center's children, building kTemplatePath under the
    // center first when there is none. Null (logged) when it cannot be made.
    static Layouts* CreateOn(eng::GameObject& center);

    static ILayout* _this() { return mi_this; }
    static IDizoRizTextures* _getIDizoRizTextures() { return mi_dizoRizTextures; }
    static ISettingsSprites* _getISettingsSprites() { return mi_settingsSprites; }
    static int _eScreenOrientation() { return me_screenOrientation; }
    static const char* OrientationName(int code);

    // Once, by the service center: the fader, the localisation, the blockers,
    // then the layout for the platform's orientation. Later calls do nothing.
    void Init() override;
    // The localisation's language.
    int GetLanguage() override;
    // No rate dialog yet: it answers "later" on the next frame. The quit
    // dialog answers when the player chooses; without its template it too
    // answers "later" on the next frame, so a tap never ends a child's game
    // without a real dialog.
    bool RateApp(DL_OnButtonResponce _onButtonResponce) override;
    void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;
    // Registers a view: it gets the current language and orientation now and
    // every change from then on.
    void AddFrameSetOrientation(IAView* view);

    // The settings screen behind the service fader, one at a time (see
    // SettingsOpener); the service center's LoadScenaSetting lands here.
    void LoadScenaSetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) override {
        m_settings.LoadScenaSetting(std::move(onClosed), std::move(onFinish));
    }
    const SettingsOpener& settings() const { return m_settings; }

    eng::Camera* _camera() const override { return mc_camera; }
    float _xLeft() const override { return m_xLeft; }
    eng::Vec2 _screenFullSize() const override { return m_screenFullSize; }
    const eng::Curve& _acShowPopUp() const override { return mac_showPopUp; }
    const eng::Curve& _acButtonClick() const override { return mac_buttonClick; }
    eng::Color GetButtonColorActive() const override { return kButtonActive; }
    eng::Color GetButtonColorDisabled() const override { return kButtonDisabled; }
    // The platform's orientation report (ILayout and IServiceUi).
    void ChangeOrientation(int code) override;
    void SetLanguage(int languageID) override;
    float GetTextMeshWidth(eng::TextMesh* text) override;
    void SetFullDarkScreen(bool active) override;

    std::shared_ptr<eng::Texture> _bannerInstall() const override { return mr_bannerInstall; }
    std::shared_ptr<eng::Texture> _dizoRiz() const override { return mr_dizoRiz; }
    std::shared_ptr<eng::Texture> _interClosed() const override { return mr_interClosed; }
    std::shared_ptr<eng::Texture> _interClosedIcon() const override { return mr_interClosedIcon; }
    std::shared_ptr<eng::Texture> _interStar() const override { return mr_interStar; }
    std::shared_ptr<eng::Texture> _interInstallPortrait() const override {
        return mr_interInstallPortrait;
    }

    SpritePtr _switchBg() const override { return mr_switchBg._getSprite(); }
    SpritePtr _switchPoint() const override { return mr_switchPoint._getSprite(); }
    SpritePtr _music() const override { return mr_music._getSprite(); }
    SpritePtr _sound() const override { return mr_sound._getSprite(); }
    SpritePtr _exit() const override { return mr_exit._getSprite(); }
    SpritePtr _rect_180_angle_0_pivol_center() const override {
        return mr_rect_180_angle_0_pivol_center._getSprite();
    }
    SpritePtr _rect_180_angle_0_pivol_topLeft() const override {
        return mr_rect_180_angle_0_pivol_topLeft._getSprite();
    }
    SpritePtr _rect_180_angle_0_pivol_topCenter() const override {
        return mr_rect_180_angle_0_pivol_topCenter._getSprite();
    }
    SpritePtr _rect_180_angle_0_pivol_bottonCenter() const override {
        return mr_rect_180_angle_0_pivol_bottonCenter._getSprite();
    }
    SpritePtr _rect_180_angle_34_pivol_center() const override {
        return mr_rect_180_angle_34_pivol_center._getSprite();
    }

    // Presses the button under a screen point (pixels, origin bottom-left)
    // for the view that owns it; false when no button took the press.
    bool DispatchClick(eng::Vec2 screenPoint);
    // Which view a button's click goes to: its nearest view when that takes
    // clicks; for a layout without a click test of its own, its first live
    // frame that does; else none.
    static AView* OwnerOf(const AButton& button);

    const std::vector<IAView*>& views() const { return ml_iViews; }
    // The orientation family the views were last laid out for.
    bool laidOutLandscape() const { return m_laidOut == Family::landscape; }

protected:
    void OnRemove() override;
    void Update() override;

private:
    enum class Family { none, portrait, landscape };
    static Family FamilyOf(int code);

    void GetLeftX();
    static void RegisterAdLayouts();
    void SetOrientationPortrait();
    void SetOrientationLandscape();
    void ApplyOrientation(Family family);
    void RebuildSprites(bool landscape);
    // The press that went down this frame: the first new touch, else the mouse.
    std::optional<eng::Vec2> PrimaryPress() const;
    eng::Sequence IEAnswerLater(DL_OnButtonResponce onResponse);

    float m_xLeft = 0;
    eng::Vec2 m_screenFullSize;
    SettingsOpener m_settings;
    bool m_isInit = false;
    std::vector<IAView*> ml_iViews;
    Family m_laidOut = Family::none;
    int m_laidOutWidth = 0, m_laidOutHeight = 0;

    inline static ILayout* mi_this = nullptr;
    inline static IDizoRizTextures* mi_dizoRizTextures = nullptr;
    inline static ISettingsSprites* mi_settingsSprites = nullptr;
    inline static int me_screenOrientation = 5;
};

}  // namespace service
