#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "engine/text/TextMesh.h"

#include <functional>
#include <string>

namespace service {

// What a button of the service test overlay does (UIZelo).
enum class EButtonName : int {
    _ = 0,  // an empty cell
    _RateApp = 1,
    _RateAppGoto = 2,
    _OpenSite = 3,
    _MoreGames = 4,
    _ShareLink = 5,
    _ShareImage = 6,
    _Setting = 7,
    _ChangeOrientation = 8,
    _BannerShow = 9,
    _BannerHide = 10,
    _BannerFonSet = 11,
    _BannerFonColor = 12,
    _BannerSetGravity = 13,
    _InterShow = 14,
    _RewardIsReady = 16,
    _RewardGetTime = 17,
    _RewardShow = 18,
    _RewardShowIgnory = 19,
    _AppQuitTry = 20,
    _AppQuit = 21,
};

// "_RateApp" and so on; "_" for the empty cell and unknown values.
const char* NameOf(EButtonName name);

// One labelled cell of the overlay's grid: a press shrinks it for 0.13 s and
// then reports its name.
class UIButton : public eng::Behaviour {
public:
    using OnClickUI = std::function<void(EButtonName)>;
    static constexpr float kPressScale = 0.8f;
    static constexpr float kPressSeconds = 0.13f;

    eng::TextMesh* mh_text = nullptr;

    static void Fields(eng::FieldSet<UIButton>& f);

    // The cell and the name; the label is the name without its leading "_".
    void Init(int col, int row, EButtonName name);
    // The label: the name, followed by " (" + text + ")" when text is set.
    void SetText(const std::string& text);
    // Dropped while a press is pending.
    void Click(OnClickUI callback);

    int _col() const { return m_col; }
    int _row() const { return m_row; }
    EButtonName _name() const { return me_buttonName; }
    std::string label() const;
    bool pending() const { return static_cast<bool>(mDL_onClickUI); }

private:
    eng::Sequence IEClick();

    int m_col = 0, m_row = 0;
    EButtonName me_buttonName = EButtonName::_;
    OnClickUI mDL_onClickUI;
    eng::SequenceHandle m_sequence;
};

}  // namespace service
