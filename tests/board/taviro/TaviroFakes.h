#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "board/taviro/websocket/IWebsocketFactory.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "platform/display/Sprite.h"
#include "toolFramework/taviro/ITaviroMenu.h"

#include <QJsonArray>
#include <QStringList>

#include <vector>

namespace vistrel::test {

class FakeSocketFactory;

/// A socket whose far end the test plays: it opens, drops and receives when told, and keeps what was sent.
class FakeSocket final : public IWebsocket {
public:
    explicit FakeSocket(bool bridge) : bridge(bridge) {}

    void connect() override { ++connects; }
    bool connected() const override { return _open; }
    void sendUTF(const QString& text) override;
    void close(bool waitForServer) override;
    std::optional<qint64> receivedBytes() const override { return bytes; }
    qint64 queuedBytes() const override { return queued; }

    void open();
    /// The broker's end goes away.
    void drop();
    void receive(const QString& text);
    /// The messages sent, as arrays.
    std::vector<QJsonArray> arrays() const;
    /// Those of one code.
    std::vector<QJsonArray> arrays(int code) const;

    const bool bridge;
    Weak<FakeSocketFactory> broker;
    int connects = 0;
    bool closedByClient = false;
    QStringList sent;
    /// What the socket says came from the network, for a socket that counts it.
    std::optional<qint64> bytes;
    /// What the socket says waits to go out.
    qint64 queued = 0;

private:
    bool _open = false;
    bool _closed = false;
};

/// Hands out fake sockets; the hosting page's socket exists where `pageBridge` is set.
class FakeSocketFactory final : public IWebsocketFactory {
public:
    Ref<IWebsocket> getWebsocket(const TaviroIPModel& server) override;
    bool useJavaScriptFallback() const override { return _useJavaScriptFallback; }
    void setUseJavaScriptFallback(bool use) override { _useJavaScriptFallback = use; }

    bool pageBridge = false;
    std::vector<Ref<FakeSocket>> sockets;
    std::vector<TaviroIPModel> servers;
    /// The broker answers each greeting with a welcome, with the session ids "S1", "S2" and so on.
    bool welcomes = false;
    int sessions = 0;

private:
    bool _useJavaScriptFallback = false;
};

class FakeNotification final : public INotification {
public:
    Ref<IDocument> document() const override { return {}; }
    bool isGlobalNotification() const override { return options.isGlobalNotification; }
    int priority() const override { return options.priority; }
    QString title() const override { return changes.empty() ? options.title : changes.back().title; }
    QString text() const override { return changes.empty() ? options.text : changes.back().text; }
    NotificationStyle style() const override
    {
        return changes.empty() ? NotificationStyle::Default : changes.back().style;
    }
    bool forceOpen() const override { return !changes.empty() && changes.back().forceOpen; }
    bool closeEnabled() const override { return !changes.empty() && changes.back().closeEnabled; }
    void setCloseEnabled(bool) override {}
    void changeTo(const NotificationChange& change) override
    {
        if (!_removed)
            changes.push_back(change);
    }
    void remove() override { _removed = true; }
    bool removed() const override { return _removed; }

    NotificationOptions options;
    std::vector<NotificationChange> changes;

private:
    bool _removed = false;
};

class FakeNotifications final : public INotificationController {
public:
    Ref<INotification> showSimpleNotification(const NotificationOptions& options) override;
    Ref<INotificationProgress> showProgressNotification(const NotificationOptions&) override { return {}; }
    Ref<INotification> showError(const NotificationOptions& options) override
    {
        return showSimpleNotification(options);
    }
    void clearAll() override {}
    void clearAllFromDocument(const Ref<IDocument>&) override {}

    std::vector<Ref<FakeNotification>> shown;
};

/// The teacher's screens as the logic drives them, noting every call in `log`.
class FakeScreens final : public ITaviroScreens {
public:
    class Content;
    class Dialog;
    class Management;
    class Vote;

    Ref<ITaviroFlyOutContent> makeFlyOutContent(ITaviroVistrelLogic& logic) override;
    Ref<ITaviroConnectionDialog> makeConnectionDialog(const Ref<ITaviroFlyOutContent>& content,
                                                      const ITaviroConnectionDialog::Callbacks& callbacks) override;
    Ref<ITaviroMenu> makeMenuBar() override { return bar; }
    Ref<ITaviroUserManagement> makeUserManagement(ITaviroVistrelLogic& logic) override;
    Ref<ITaviroSendScreenWindow> makeSendScreen(ITaviroVistrelLogic&) override { return {}; }
    Ref<ITaviroVote> makeVote(ITaviroVistrelLogic& logic) override;

    /// What makeMenuBar() gives.
    Ref<ITaviroMenu> bar;
    QStringList log;
    ITaviroConnectionDialog::Callbacks callbacks;
    /// What the wizard completes with, while it shows.
    Callback<void()> wizardDone;
    Callback<void()> noMembersStart;
    int userCount = -1;
    int votesMade = 0;
    bool dialogOpen = false;
    Weak<ITaviroVistrelLogic> logic;
};

} // namespace vistrel::test
