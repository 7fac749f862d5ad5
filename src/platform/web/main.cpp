// vistrel-webview: the web engine behind a WebView. Its one argument is the window to appear in. It takes commands as
// lines of JSON on its input, prints the addresses that it was told to stop at, and ends with its input.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <iostream>
#include <unistd.h>

namespace {

class Page final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    QString stopAt;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        const QString address = url.toString(QUrl::FullyEncoded);
        if (url.scheme() == "data" || stopAt.isEmpty() || !address.contains(stopAt))
            return !url.isLocalFile();
        std::cout << address.toStdString() << '\n' << std::flush;
        return false;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

void obey(const QJsonObject& command, QWebEngineView& view, Page& page)
{
    if (const QJsonArray area = command["area"].toArray(); !area.isEmpty()) {
        view.setGeometry(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt());
        view.show();
        view.activateWindow();
    }
    page.stopAt = command["stopAt"].toString(page.stopAt);
    if (command.contains("languages"))
        page.profile()->setHttpAcceptLanguage(command["languages"].toString());
    if (command.contains("url"))
        page.load(QUrl(command["url"].toString()));
    if (command.contains("html"))
        page.setHtml(command["html"].toString());
}

} // namespace

int main(int argc, char** argv)
{
    // The engine refuses to start its sandbox for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    qputenv("QT_QUICK_BACKEND", "software");
    const QApplication application(argc, argv);

    QWebEngineView view;
    Page page;
    view.setPage(&page);
    // Where windows cannot be put into each other, the view is a window of its own.
    const WId parent = QApplication::arguments().value(1).toULongLong();
    if (parent && QApplication::platformName() == "xcb") {
        view.setWindowFlag(Qt::FramelessWindowHint);
        view.winId();
        view.windowHandle()->setParent(QWindow::fromWinId(parent));
    }

    QByteArray input;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0)
            std::_Exit(EXIT_SUCCESS);
        input.append(buffer, count);
        for (qsizetype end = 0; (end = input.indexOf('\n')) >= 0; input.remove(0, end + 1))
            obey(QJsonDocument::fromJson(input.left(end)).object(), view, page);
    });
    std::_Exit(QApplication::exec());
}
