#pragma once

#include "engine/core/Component.h"
#include "service/ads/AdUnitsDataFull.h"

namespace service {

// The ad unit ids of the plugin networks: editor-set values of a component
// on the center's object. The center picks the test variant when the ads
// settings' testing flag is set.
class AdUnitsData : public eng::Component {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_admobAds", &T::m_admobAds)
            .Add("m_facebookAds", &T::m_facebookAds)
            .Add("m_pallasAds", &T::m_pallasAds)
            .Add("m_appLovinAds", &T::m_appLovinAds)
            .Add("m_ironSource", &T::m_ironSource);
    }

    const IAdUnitsData& GetAdmob() const { return m_admobAds; }
    const IAdUnitsData& GetFacebook() const { return m_facebookAds; }
    const IAdUnitsData& GetPallasAds() const { return m_pallasAds; }
    const IAdUnitsData& GetAppLovin() const { return m_appLovinAds; }
    const IAdUnitsData& GetIronSource() const { return m_ironSource; }
    // Null where the platform has no such network.
    virtual const IAdUnitsData* GetHuAds() const { return nullptr; }

    // Whether this is the set of test ids.
    virtual bool IsDummy() const = 0;

    AdUnitsDataFull m_admobAds;
    AdUnitsDataShort m_facebookAds;
    AdUnitsDataFull m_pallasAds;
    AdUnitsDataShort m_appLovinAds;
    AdUnitsDataFull m_ironSource;
};

// The ids on this platform, with the Huawei network.
class AdUnitsAndroid : public AdUnitsData {
public:
    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        AdUnitsData::Fields(f);
        f.Add("m_huaweiAds", &T::m_huaweiAds);
    }
    const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
    bool IsDummy() const override { return false; }

    AdUnitsDataShort m_huaweiAds;
};

// The networks' test ids.
class AdUnitsDummyAndroid : public AdUnitsAndroid {
public:
    bool IsDummy() const override { return true; }
};

}  // namespace service
