#pragma once

#include "service/core/ZeloDelegates.h"

#include <string>

namespace service {

// The service center's second face: rating, store pages, the maker's site,
// the quit dialog. Callers cast ZeloCenter::_this() to it.
class IZeloCenterExtra {
public:
    virtual ~IZeloCenterExtra() = default;

    virtual std::string _urlYourSite() = 0;
    // Shows the rate dialog; true when it was opened now, false when it was
    // open already (the callback is then not kept).
    virtual bool RateApp(DL_OnButtonResponce _onButtonResponce) = 0;
    virtual void RateAppGotoMarket() = 0;
    virtual void OpenSite() = 0;
    virtual void MoreGames() = 0;
    // Accepted and ignored.
    virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
    virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                             const std::string& _imageType) = 0;
    virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
    // Shows the quit dialog; the callback comes once with the answer. Quitting
    // on _YES is the caller's business.
    virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};

}  // namespace service
