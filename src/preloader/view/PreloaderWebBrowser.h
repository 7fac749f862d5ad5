#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/web/WebView.h"
#include "preloader/PreloaderSharedConfig.h"

namespace vistrel::preloader {

/// Shows a provider's pages, or a link of a form, inside the window under a bar with one button.
class PreloaderWebBrowser final : public Sprite {
public:
    /// It opens on the view's stage, at the view's scale.
    PreloaderWebBrowser(const Ref<DisplayObject>& view, const Ref<PreloaderSharedConfig>& shared)
        : _view(view), _shared(shared)
    {}

    /// Closes, and has the login verified, when the provider returns.
    void browseSSOMode(const SingleSignOnModel& provider);
    /// In a web page the link goes to a window of the browser instead.
    void browse(const QString& url);
    /// Makes the links of a text open here.
    void showLinksOf(TextField& field, QString html);

private:
    void open(const QString& buttonKey);
    void close();
    void layOut();
    void returned(const QString& address);
    void exchanged(const QJsonValue& reply);
    void linkClicked(TextEvent& event) { browse(event.text); }

    Weak<DisplayObject> _view;
    Ref<PreloaderSharedConfig> _shared;
    Ref<WebView> _webView;
    double _barScale = 1;
};

} // namespace vistrel::preloader
