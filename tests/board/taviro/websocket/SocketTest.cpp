/*
 * Turns a socket's events into strings and drives two clocks: real time for loopback traffic and
 * the stage's own clock for time-outs. The waiting methods handle Qt events, settle the stage and
 * then test their condition, over and over until it holds or real time runs out. arrives() and
 * drain() leave the stage's clock alone, while arrivesOverFrames() advances it frame by frame.
 */
#include "SocketTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vistrel {
namespace {

// Real milliseconds, not stage time: the bound on a wait that is going to fail.
constexpr int PATIENCE_MS = 20'000;

} // namespace

void SocketTest::listenTo(IWebsocket& socket)
{
    for (const auto type : {WebSocketEvent::OPEN, WebSocketEvent::CLOSED, WebSocketEvent::PONG})
        socket.addEventListener(type,
                                {unowned, [this](WebSocketEvent& event) { events.append(event.type.toString()); }});
    socket.addEventListener(WebSocketEvent::MESSAGE,
                            {unowned, [this](WebSocketEvent& event) {
                                 const WebSocketMessage& message = event.message.value();
                                 // The text "hello" becomes "utf8:hello", the bytes 1, 2, 3 become
                                 // "binary:010203".
                                 events.append(message.type + ':' +
                                               (message.type == WebSocketMessage::TYPE_UTF8
                                                    ? message.utf8Data
                                                    : QString::fromLatin1(message.binaryData.toHex())));
                             }});
    for (const auto type : {WebSocketErrorEvent::CONNECTION_FAIL, WebSocketErrorEvent::ABNORMAL_CLOSE})
        socket.addEventListener(type, {unowned, [this](WebSocketErrorEvent& event) {
                                           events.append(event.type.toString() + ':' + event.text);
                                       }});
}

bool SocketTest::arrives(const std::function<bool()>& condition, int limitMs)
{
    for (QDeadlineTimer patience(limitMs); !patience.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() does not carry out deleteLater() when called from outside an event loop,
        // so those deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        if (condition())
            return true;
    }
    return false;
}

bool SocketTest::arrivesOverFrames(const std::function<bool()>& condition)
{
    for (QDeadlineTimer patience(PATIENCE_MS); !patience.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        if (condition())
            return true;
        // Comes after the condition, so no further frame passes once it holds.
        advanceFrames();
        // Gives the other end some real time between frames, which would otherwise race ahead of
        // the network.
        QThread::msleep(2);
    }
    return false;
}

void SocketTest::drain()
{
    // Handling one event can cause the next, so a single round might miss it. There is no
    // condition, which suits checks that nothing more arrives.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        settle();
    }
}

} // namespace vistrel
