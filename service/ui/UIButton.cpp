/*
 * Gives the overlay's buttons their names, labels and press animation. Init stores the cell and
 * name and writes the label; Click keeps the callback and starts IEClick, which shrinks the
 * button, restores it and then reports the name. The stored callback doubles as the mark of a
 * pending press.
 */
#include "service/ui/UIButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace service {

// A value without an enumerator, such as 15, matches no case and ends at the final return.
const char* NameOf(EButtonName name) {
    switch (name) {
        case EButtonName::_RateApp:
            return "_RateApp";
        case EButtonName::_RateAppGoto:
            return "_RateAppGoto";
        case EButtonName::_OpenSite:
            return "_OpenSite";
        case EButtonName::_MoreGames:
            return "_MoreGames";
        case EButtonName::_ShareLink:
            return "_ShareLink";
        case EButtonName::_ShareImage:
            return "_ShareImage";
        case EButtonName::_Setting:
            return "_Setting";
        case EButtonName::_ChangeOrientation:
            return "_ChangeOrientation";
        case EButtonName::_BannerShow:
            return "_BannerShow";
        case EButtonName::_BannerHide:
            return "_BannerHide";
        case EButtonName::_BannerFonSet:
            return "_BannerFonSet";
        case EButtonName::_BannerFonColor:
            return "_BannerFonColor";
        case EButtonName::_BannerSetGravity:
            return "_BannerSetGravity";
        case EButtonName::_InterShow:
            return "_InterShow";
        case EButtonName::_RewardIsReady:
            return "_RewardIsReady";
        case EButtonName::_RewardGetTime:
            return "_RewardGetTime";
        case EButtonName::_RewardShow:
            return "_RewardShow";
        case EButtonName::_RewardShowIgnory:
            return "_RewardShowIgnory";
        case EButtonName::_AppQuitTry:
            return "_AppQuitTry";
        case EButtonName::_AppQuit:
            return "_AppQuit";
        case EButtonName::_:
            break;
    }
    return "_";
}

void UIButton::Fields(eng::FieldSet<UIButton>& f) {
    f.Add("mh_text", &UIButton::mh_text);
}

void UIButton::Init(int col, int row, EButtonName name) {
    m_col = col;
    m_row = row;
    me_buttonName = name;
    SetText("");
}

// Every result of NameOf has at least the "_", so substr(1) stays in range: "_Setting" gives
// "Setting" and "_" gives an empty label.
std::string UIButton::label() const {
    return std::string(NameOf(me_buttonName)).substr(1);
}

void UIButton::SetText(const std::string& text) {
    if (!mh_text) return;
    mh_text->text = text.empty() ? label() : label() + " (" + text + ")";
}

void UIButton::Click(OnClickUI callback) {
    if (mDL_onClickUI) return;
    mDL_onClickUI = std::move(callback);
    m_sequence = StartSequence(IEClick(), "IEClick");
    // If the sequence did not start, nothing would ever clear the callback, and every later click
    // would be dropped.
    if (!m_sequence.IsRunning() && mDL_onClickUI) mDL_onClickUI = nullptr;
}

eng::Sequence UIButton::IEClick() {
    co_await eng::WaitFrame{};
    const eng::Vec3 scale = transform().localScale();
    transform().SetLocalScale({scale.x * kPressScale, scale.y * kPressScale, scale.z});
    co_await eng::WaitSeconds{kPressSeconds};
    transform().SetLocalScale(scale);
    // The callback is taken out and the member cleared before the call, so the button is no longer
    // pending and a click made from inside the callback is accepted.
    OnClickUI callback = std::move(mDL_onClickUI);
    mDL_onClickUI = nullptr;
    if (callback) callback(me_buttonName);
}

}  // namespace service
