#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"

namespace vistrel::preloader {

/// The signed-in user's recent documents; a click opens one.
class RecentFilesHolder final : public Sprite {
public:
    static constexpr double HEIGHT = 250;

    RecentFilesHolder(const Ref<PreloaderSharedConfig>& shared, double width);
    /// Needs the board's icons.
    void fill(const QJsonArray& files);
    void clear();
    void updateLang() { _title->setText(_shared->text("recentFiles")); }

private:
    Ref<PreloaderSharedConfig> _shared;
    Ref<TextField> _title = addChild(PreloaderStyle::paragraph(PreloaderStyle::getTextFormatTitle(), 500));
    Ref<Sprite> _items = addChild(make<Sprite>());
};

} // namespace vistrel::preloader
