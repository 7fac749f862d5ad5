#pragma once

#include "board/view/mediaBrowser/tabs/BuiltInTab.h"
#include "core/constants/LocalDataTypes.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel {

class TileGrid;

/// The user's own media of one kind: from this device, from the recent files, or from the library in the cloud.
class OwnMediaTab : public BuiltInTab {
public:
    void activateListeners(bool state) override;

protected:
    struct Kind {
        QString id;
        LocalDataTypes localType;
        int fileType;
        QString libraryFolder;
        QString icon, uploadArt;
        // Language keys.
        QString title, uploadHint, uploadButton, libraryHint, libraryButton, recentHeading;
        /// Without one, that of the window.
        std::optional<QSizeF> tileSize;
    };

    OwnMediaTab(MediaBrowserWindowBase& window, Kind kind);

    virtual Ref<DisplayObject> makeTile(const QJsonValue& file, const ZdMediaGridTile::Options& options) = 0;
    /// Answers the request or, without one, puts the medium on the page. An `uploaded` one is in the media store.
    virtual void deliver(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded) = 0;

private:
    /// Gives its bottom.
    double buildHead();
    void loadRecentFiles();
    void showRecentFiles(const QJsonValue& reply);
    void openRecentFile(const QString& id);
    void chooseLocalFile();
    void chooseFromLibrary();
    void finish(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded);

    Kind _kind;
    QSizeF _tileSize;
    int _recentCount = 16;
    Ref<TileGrid> _grid;
    /// The request that waits for the file browser.
    Ref<SelectMediaModel> _libraryRequest;
};

class MediaBrowserPluginImagePicker final : public OwnMediaTab {
public:
    explicit MediaBrowserPluginImagePicker(MediaBrowserWindowBase& window);

private:
    Ref<DisplayObject> makeTile(const QJsonValue& file, const ZdMediaGridTile::Options& options) override;
    void deliver(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded) override;
};

class MediaBrowserPluginAudioPicker final : public OwnMediaTab {
public:
    explicit MediaBrowserPluginAudioPicker(MediaBrowserWindowBase& window);

private:
    Ref<DisplayObject> makeTile(const QJsonValue& file, const ZdMediaGridTile::Options& options) override;
    void deliver(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded) override;
};

} // namespace vistrel
