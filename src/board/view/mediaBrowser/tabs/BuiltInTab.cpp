/*
 * Gives built-in tabs their category, settings and guarded loading. loadLatest numbers each
 * request, and a reply or failure counts only while its number is still the latest. A newer
 * request, dropReplies or destroy raises the number, so late answers are ignored.
 */
#include "board/view/mediaBrowser/tabs/BuiltInTab.h"

#include "board/Vistrel.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"

namespace vistrel {

BuiltInTab::BuiltInTab(MediaBrowserWindowBase& window, const QString& title, const QString& icon,
                       bool useDefaultSearchField)
    : window(&window),
      mainApp(window.mainApp),
      _category(window.makeCategory(0, title, icon)),
      _settings(make<MediaBrowserPluginSettings>(useDefaultSearchField))
{}

void BuiltInTab::loadLatest(const QString& url, const Callback<void(const QJsonValue&)>& onReply,
                            const Callback<void()>& onError)
{
    // The handlers keep their own copy of the number. If request 1 answers after request 2 was
    // sent, 1 no longer equals 2 and its reply is dropped.
    const int request = ++_latestRequest;
    const auto replied = [this, request, onReply](const QJsonValue& reply) {
        if (request == _latestRequest)
            onReply(reply);
    };
    const auto failed = [this, request, onError] {
        if (request == _latestRequest)
            onError();
    };
    LoaderPool::getInstance()->loadData(url, LoaderPool::JSON, {this, replied}, {this, failed});
}

Ref<DisplayObject> BuiltInTab::makeArt(const QString& name, double height) const
{
    const Ref<Sprite> art = mainApp.getIcon(name, BaseStyles::colorBlue);
    // An icon 30 high that is wanted at 60 gets a scale of 2.
    art->setScale(height / art->height());
    return art;
}

void BuiltInTab::destroy()
{
    dropReplies();
    _settings->destroy();
    for (const auto& child : children())
        child->destroy();
    removeChildren();
}

} // namespace vistrel
