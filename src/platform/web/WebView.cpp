/*
 * Starts vistrel-webview as a child process and speaks to it in lines: a command goes out as one
 * JSON object, and a line that comes back goes to the callback last given to stopAt. Closing the
 * child's input ends it. The process object belongs to the application, so it can outlive the view
 * until the child has finished.
 */
#include "platform/web/WebView.h"

#include "platform/data/Json.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWindow>

namespace vistrel {

WebView::WebView(const Ref<Stage>& stage) : _process(new QProcess(QCoreApplication::instance()))
{
    QObject::connect(_process, &QProcess::finished, _process, &QObject::deleteLater);
    QObject::connect(_process, &QProcess::readyReadStandardOutput, _process,
                     [self = Weak<WebView>(this), process = _process.data()] {
                         const EventLoop::Turn turn;
                         // The callback may drop the view, so self is tested again before another
                         // line is read. A line without its end stays buffered until more arrives.
                         while (self && process->canReadLine())
                             guarded([&] { self->_onStopped(QString::fromUtf8(process->readLine()).trimmed()); });
                     });
    const auto* window = dynamic_cast<QWindow*>(stage->host());
    _process->setStandardErrorFile(QProcess::nullDevice());
    _process->start(QCoreApplication::applicationDirPath() + "/../bin/vistrel-webview",
                    {QString::number(window ? window->winId() : 0)});
}

WebView::~WebView()
{
    destroy();
}

void WebView::setViewPort(const QRect& area)
{
    send({{"area", QJsonArray{area.x(), area.y(), area.width(), area.height()}}});
}

void WebView::stopAt(const QString& text, Callback<void(const QString&)> onStopped)
{
    _onStopped = std::move(onStopped);
    send({{"stopAt", text}});
}

void WebView::send(const QJsonObject& command)
{
    if (_process)
        _process->write(jsonText(command).toUtf8() + '\n');
}

void WebView::destroy()
{
    _onStopped = {};
    // The end of its input ends it.
    if (_process)
        _process->closeWriteChannel();
    _process.clear();
}

} // namespace vistrel
