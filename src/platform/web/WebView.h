#pragma once

#include "platform/display/Stage.h"

#include <QJsonObject>
#include <QPointer>

class QProcess;

namespace vistrel {

/// Web pages in a rectangle of a stage's window, above everything on it. The engine runs in a process of its own,
/// vistrel-webview, so the program neither loads it nor falls with it, and it remembers nothing afterwards.
class WebView final : public virtual Object {
public:
    explicit WebView(const Ref<Stage>& stage);
    ~WebView() override;

    void setViewPort(const QRect& area);
    /// The languages that the pages are asked for, most wanted first, such as "de-DE, de".
    void setLanguages(const QString& languages) { send({{"languages", languages}}); }
    void loadUrl(const QString& url) { send({{"url", url}}); }
    void loadHtml(const QString& html) { send({{"html", html}}); }
    /// The view does not go to addresses that hold the text, and reports them instead.
    void stopAt(const QString& text, Callback<void(const QString& address)> onStopped);
    void destroy() override;

private:
    void send(const QJsonObject& command);

    QPointer<QProcess> _process;
    Callback<void(const QString&)> _onStopped;
};

} // namespace vistrel
