#pragma once

#include "board/view/mediaBrowser/tabs/BuiltInTab.h"
#include "toolFramework/ui/WidgetInfoScreen.h"

namespace vistrel {

class TileGrid;

/// A tab that searches through the window's search field and shows the results page by page. Before that, and again
/// once it has been left, it shows its information screen.
class SearchTab : public BuiltInTab {
public:
    void activateListeners(bool state) override;

protected:
    struct Source {
        QString title;
        QString icon;
        QString logo;
        /// Of the server configuration: the about text and the examples.
        QString section;
    };
    struct Result {
        QString title;
        QString thumbnail;
        Callback<void()> choose;
    };

    SearchTab(MediaBrowserWindowBase& window, Source source);

    virtual void search(const QString& text) = 0;
    /// -1 or 1.
    virtual void turnPage(int step) = 0;
    virtual void exampleChosen(const WidgetInfoScreen::Example& example) = 0;

    void showPage(const std::vector<Result>& results, bool hasPrevious, bool hasNext);
    /// Says, where the results would be, that the search failed: an answer that cannot be read is no empty result.
    void showFailure();
    void showInfoScreen();

private:
    Ref<ZdButton> addPageButton(int step);

    Source _source;
    /// Made when the tab is first active, so that no example loads before that.
    Ref<WidgetInfoScreen> _infoScreen;
    Ref<TileGrid> _grid;
    Ref<ZdButton> _next;
    Ref<ZdButton> _previous;
};

/// The picture search.
class MediaBrowserPluginImage final : public SearchTab {
public:
    explicit MediaBrowserPluginImage(MediaBrowserWindowBase& window);

    void setOnSelected(const OnSelected& onSelected) override { _onSelected = onSelected; }

private:
    void search(const QString& text) override;
    void turnPage(int step) override { loadPage(_page + step); }
    void exampleChosen(const WidgetInfoScreen::Example& example) override { _onSelected(example.url, {}); }
    void loadPage(int page);
    void showReply(const QJsonValue& reply, int page);

    OnSelected _onSelected;
    /// The one that is shown.
    int _page = 0;
};

/// The video search. A pasted link to a video chooses that at once.
class MediaBrowserPluginYouTube final : public SearchTab {
public:
    explicit MediaBrowserPluginYouTube(MediaBrowserWindowBase& window);

    /// Empty for a text that is no link to a video.
    static QString youtubeIDFromUrl(const QString& text);

private:
    void search(const QString& text) override;
    void turnPage(int step) override;
    void exampleChosen(const WidgetInfoScreen::Example& example) override { choose(example.id, example.url); }
    void loadPage(const QString& token);
    void showReply(const QJsonValue& reply);
    void reportFailure();
    void choose(const QString& id, const QString& url, const QString& description = {});

    QString _searchFor;
    QString _previousToken;
    QString _nextToken;
};

} // namespace vistrel
