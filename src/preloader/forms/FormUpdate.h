#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"

namespace vistrel::preloader {

/// Tells of a new version. Unless it is required, the user may go on without it.
class FormUpdate final : public BaseSplashScreenForm {
public:
    FormUpdate(const Ref<PreloaderSharedConfig>& shared, Callback<void()> onContinue);
    void updateLang() override;

private:
    Ref<ZdButton> _update = addButton(250, _shared->downloadUpdateCallback);
    Ref<ZdButton> _continue;
};

} // namespace vistrel::preloader
