#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "plugins/cedicu/CedicuRules.h"

namespace vistrel {

class IPluginInterface;
class MediaBrowserPluginSettings;
class WidgetInfoScreen;
class ZdButton;
class ZdGridLayout;
class ZdThrowScroll;

namespace cedicu {

/// The clips tab: examples first, then the lists of methods, books, pages and words, or of found words, and the clips
/// of a word. A clip places the clip player.
class CedicuSearchWidget final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        Ref<IPluginInterface> host;
        Ref<MediaBrowserPluginSettings> settings;
        QJsonObject config;
    };

    explicit CedicuSearchWidget(const Options& options);

    void zoekveldChangedValue(const QString& text);
    /// A list item or an example: the next request, or a clip to place.
    void press(const QJsonObject& item);
    void contentSizeChanged();

    /// What the tests read.
    bool infoScreenShown() const;
    int bookId() const { return _requests.bookId(); }
    std::vector<Ref<DisplayObject>> controls() const;
    const Ref<ZdButton>& methodButton() const { return _methodButton; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void send(const QJsonObject& record);
    void showReply(const QJsonValue& reply, int number);
    void failed(int number);
    Ref<DisplayObject> controlFor(const QJsonObject& item);

    Weak<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    CedicuRequests _requests;
    Ref<ZdButton> _methodButton;
    Ref<ZdGridLayout> _grid;
    Ref<ZdThrowScroll> _scroll;
    Ref<WidgetInfoScreen> _infoScreen;
    /// Only the reply to the latest request is shown.
    int _latestRequest = 0;
};

} // namespace cedicu
} // namespace vistrel
