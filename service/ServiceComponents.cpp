/*
 * Connects the names used in scene data with the service's component types, and tells ZeloCenter
 * how to create itself by default. It is one flat run of calls on the registry passed in, with no
 * branches and no state kept here. A new component type needs its header included above and its
 * own line below.
 */
#include "service/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "service/ads/AdUnitsData.h"
#include "service/ads/DizoRiz.h"
#include "service/core/ZeloCenter.h"
#include "service/core/ZeloPreloader.h"
#include "service/ui/ButtonFrameParentControl.h"
#include "service/ui/ButtonSetting.h"
#include "service/ui/ButtonSettingFrame.h"
#include "service/ui/ButtonSettingSwitch.h"
#include "service/ui/ButtonSettingsLanguage.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Fader.h"
#include "service/ui/FrameLegal.h"
#include "service/ui/FrameLegalDetails.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/FrameProfile.h"
#include "service/ui/FrameSettings.h"
#include "service/ui/FrameSettingsLanguage.h"
#include "service/ui/FrameSuport.h"
#include "service/ui/Frames.h"
#include "service/ui/LayoutAppQuit.h"
#include "service/ui/LayoutBanner.h"
#include "service/ui/LayoutBannerFon.h"
#include "service/ui/LayoutInterstitial.h"
#include "service/ui/LayoutRateApp.h"
#include "service/ui/LayoutReward.h"
#include "service/ui/LayoutSample.h"
#include "service/ui/LayoutSettings.h"
#include "service/ui/Layouts.h"
#include "service/ui/Scroll.h"
#include "service/ui/UIButton.h"
#include "service/ui/UIZelo.h"

namespace service {

void RegisterServiceComponents(eng::ComponentRegistry& registry) {
    // Hands over the function's address only; CreateFromTemplate isn't called at this point.
    ZeloCenter::SetDefaultCreator(&ZeloCenter::CreateFromTemplate);
    // The string is the registered name and the template argument is the C++ type. The two are
    // independent, so renaming a class doesn't change the name it is registered under; here they
    // are spelled alike throughout.
    registry.Register<Layouts>("Layouts");
    registry.Register<Fader>("Fader");
    registry.Register<ColliderForMainCameraGames>("ColliderForMainCameraGames");
    registry.Register<Frames>("Frames");
    registry.Register<LayoutSample>("LayoutSample");
    registry.Register<LayoutAppQuit>("LayoutAppQuit");
    registry.Register<LayoutBanner>("LayoutBanner");
    registry.Register<LayoutBannerFon>("LayoutBannerFon");
    registry.Register<LayoutInterstitial>("LayoutInterstitial");
    registry.Register<LayoutReward>("LayoutReward");
    registry.Register<LayoutRateApp>("LayoutRateApp");
    registry.Register<ButtonAdUnits>("ButtonAdUnits");
    registry.Register<ZeloCenter>("ZeloCenter");
    registry.Register<ZeloPreloader>("ZeloPreloader");
    registry.Register<DizoRiz>("DizoRiz");
    // The base AdUnitsData can't be registered itself, since its IsDummy is pure virtual. The two
    // concrete sets have the same fields and differ in what IsDummy answers, so each needs a name
    // of its own.
    registry.Register<AdUnitsAndroid>("AdUnitsAndroid");
    registry.Register<AdUnitsDummyAndroid>("AdUnitsDummyAndroid");
    registry.Register<ButtonSetting>("ButtonSetting");
    registry.Register<ButtonFrameParentControl>("ButtonFrameParentControl");
    registry.Register<FrameParentControl>("FrameParentControl");
    registry.Register<FrameLegal>("FrameLegal");
    registry.Register<FrameLegalDetails>("FrameLegalDetails");
    registry.Register<Scroll>("Scroll");
    registry.Register<FrameProfile>("FrameProfile");
    // The spelling with one p is shared by class, header and string; changing the string would
    // change the registered name.
    registry.Register<FrameSuport>("FrameSuport");
    registry.Register<UIZelo>("UIZelo");
    registry.Register<UIButton>("UIButton");
    registry.Register<ButtonSettingFrame>("ButtonSettingFrame");
    registry.Register<ButtonSettingSwitch>("ButtonSettingSwitch");
    // Written with "Settings", unlike the two ButtonSetting names above.
    registry.Register<ButtonSettingsLanguage>("ButtonSettingsLanguage");
    registry.Register<FrameSettings>("FrameSettings");
    registry.Register<FrameSettingsLanguage>("FrameSettingsLanguage");
    registry.Register<LayoutSettings>("LayoutSettings");
}

}  // namespace service
