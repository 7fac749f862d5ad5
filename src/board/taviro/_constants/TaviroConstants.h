#pragma once

#include <QString>

#include <optional>

namespace vistrel {

/// The realm that every greeting names, and the name under which the teacher's board greets.
namespace TaviroRealm {
inline const QString REALM = QStringLiteral("Taviro");
inline const QString USER_NAME = QStringLiteral("ZendrikVistrel");
} // namespace TaviroRealm

/// What events and published messages are about.
namespace TaviroEventTypes {
/// A pupil entered the group, or entered again.
inline const QString SUBSCRIBED = QStringLiteral("subscribed");
/// A pupil left the group for good.
inline const QString UNSUBSCRIBED = QStringLiteral("unsubscribed");
/// A pupil's connection dropped; it stays listed.
inline const QString DISCONNECTED = QStringLiteral("disconnected");
inline const QString TOOL = QStringLiteral("tool");
inline const QString CONTROLLER = QStringLiteral("controller");
/// The acknowledgement of a received event.
inline const QString ACK = QStringLiteral("ack");
} // namespace TaviroEventTypes

/// The `action` of a controller message.
namespace TaviroControllerMessages {
inline const QString MASTERID = QStringLiteral("masterID");
inline const QString DISCONNECT = QStringLiteral("disconnect");
inline const QString CLOSE = QStringLiteral("close");
inline const QString PAUSE = QStringLiteral("pause");
inline const QString UNPAUSE = QStringLiteral("unpause");
} // namespace TaviroControllerMessages

/// The states of the group that the controller reports to its model.
namespace TaviroRoomConstants {
inline const QString ROOMJOINED = QStringLiteral("ROOMJOINED");
inline const QString ROOMJOINERROR = QStringLiteral("ROOMJOINERROR");
inline const QString ROOMLEFT = QStringLiteral("ROOMLEFT");
inline const QString ROOMCLOSED = QStringLiteral("ROOMCLOSED");
inline const QString ROOMMASTERDISCONNECTED = QStringLiteral("ROOMMASTERDISCONNECTED");

/// The state that one of the broker's errors gives; none for an error that changes nothing.
std::optional<QString> roomStateOfError(const QString& error);
} // namespace TaviroRoomConstants

/// The states of the connection that the controller and the logic report.
namespace TaviroConnectionConstants {
inline const QString CONNECTED = QStringLiteral("CONNECTED");
inline const QString CONNECTIONERROR = QStringLiteral("CONNECTIONERROR");
} // namespace TaviroConnectionConstants

} // namespace vistrel
