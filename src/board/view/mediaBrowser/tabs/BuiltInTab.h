#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"

#include <QJsonValue>

namespace vistrel {

/// What the program's own tabs share: each is its own view, and shows only the reply to its latest request.
class BuiltInTab : public Sprite, public IMediaBrowserPlugin {
public:
    Ref<Category> category() const override { return _category; }
    Ref<MediaBrowserPluginSettings> settings() const override { return _settings; }
    Ref<DisplayObject> container() override { return this; }
    void destroy() override;

protected:
    BuiltInTab(MediaBrowserWindowBase& window, const QString& title, const QString& icon, bool useDefaultSearchField);

    void loadLatest(const QString& url, const Callback<void(const QJsonValue&)>& onReply,
                    const Callback<void()>& onError = {});
    void dropReplies() { ++_latestRequest; }
    /// A large picture in the house blue.
    Ref<DisplayObject> makeArt(const QString& name, double height) const;

    const Weak<MediaBrowserWindowBase> window;
    Vistrel& mainApp;

private:
    Ref<Category> _category;
    Ref<MediaBrowserPluginSettings> _settings;
    int _latestRequest = 0;
};

} // namespace vistrel
