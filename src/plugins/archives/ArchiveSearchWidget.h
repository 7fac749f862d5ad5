#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "plugins/archives/Archive.h"

#include <QJsonObject>

namespace vistrel {

class IPluginInterface;
class LanguageObject;
class MediaBrowserPluginSettings;
class TileGrid;
class WidgetInfoScreen;
class ZdButton;
class ZdDropDown;

namespace archives {

/// The tab of one picture archive: a start screen with examples, then pages of results in a grid of tiles. The
/// archive's row decides how it is searched: through the image window's field, with an account chooser, or with a
/// field of its own that offers hints.
class ArchiveSearchWidget final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        const Archive* archive = nullptr;
        Ref<IPluginInterface> host;
        /// The view puts its own search controls into them.
        Ref<MediaBrowserPluginSettings> settings;
        QJsonObject config;
        Ref<LanguageObject> texts;
    };

    explicit ArchiveSearchWidget(const Options& options);

    /// A new search through the image window's field.
    void zoekveldChangedValue(const QString& text);
    void setImageLoadFunction(const Callback<void(const QString& url, const QString& title)>& callback)
    {
        _onSelected = callback;
    }
    void chooseAccount(int index);
    /// The tablet's image window gives other sizes.
    void contentSizeChanged();

    /// What the tests read.
    int pageIndex() const { return _shown.page; }
    /// Where the next press of a paging button goes on from.
    int requestedPage() const { return _asked.page; }
    bool startScreenShown() const;
    const Ref<ZdButton>& previousButton() const { return _previous; }
    const Ref<ZdButton>& nextButton() const { return _next; }
    const Ref<TileGrid>& grid() const { return _grid; }
    const Ref<ZdDropDown>& chooser() const { return _chooser; }
    const Ref<ZdDropDown>& searchField() const { return _field; }
    const Ref<ZdButton>& searchButton() const { return _searchButton; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    /// What a request asks for, and what is shown.
    struct Query {
        QString text;
        int page = 0;
    };

    Ref<ZdButton> addPageButton(int step);
    void buildChooser();
    void buildSearchField();
    void send(const Query& query);
    void showReply(const QJsonValue& reply, const Query& query, int request);
    void searchFailed(int request);
    void turnPage(int step);
    void fieldSearch();
    void fieldKey(KeyboardEvent& event);
    void choose(const QString& url);
    void layOut();

    const Archive& _archive;
    Weak<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<LanguageObject> _texts;
    QString _base;
    Ref<WidgetInfoScreen> _infoScreen;
    Ref<TileGrid> _grid;
    Ref<ZdButton> _previous;
    Ref<ZdButton> _next;
    Ref<ZdDropDown> _chooser;
    Ref<ZdDropDown> _field;
    Ref<ZdButton> _searchButton;
    Ref<Sprite> _fieldGroup;
    Callback<void(const QString&, const QString&)> _onSelected;

    /// The results on the screen, and the request that will replace them.
    Query _shown;
    Query _asked;
    std::optional<QString> _account;
    /// Searching the field's text again does nothing until the tab is shown anew.
    std::optional<QString> _lastSearched;
    /// Only the reply to the latest request is shown.
    int _latestRequest = 0;
};

} // namespace archives
} // namespace vistrel
