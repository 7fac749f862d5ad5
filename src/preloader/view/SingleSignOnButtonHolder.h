#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"

namespace vistrel::preloader {

class PreloaderWebBrowser;

/// A button for each identity provider of the current locale, under a title.
class SingleSignOnButtonHolder final : public Sprite {
public:
    SingleSignOnButtonHolder(const Ref<PreloaderSharedConfig>& shared, const Ref<PreloaderWebBrowser>& browser);
    void updateLang();

private:
    void open(const SingleSignOnModel& provider);

    Ref<PreloaderSharedConfig> _shared;
    Ref<PreloaderWebBrowser> _browser;
    Ref<TextField> _title;
    Ref<Sprite> _row = addChild(make<Sprite>());
};

} // namespace vistrel::preloader
