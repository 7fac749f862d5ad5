#pragma once

#include "platform/object/Object.h"

#include <QString>

#include <optional>

namespace vistrel {

/// One participant of a classroom group: a pupil, the teacher or the group's master. Pupils are known by the name
/// they joined under, which is outside input; the session id is only the address at which the broker reaches them.
class TaviroUserModel final : public virtual Object {
public:
    explicit TaviroUserModel(QString sessionID = {}, QString name = {});

    const QString& sessionID() const { return _sessionID; }
    /// An empty id keeps the one there is.
    void setSessionID(const QString& sessionID);

    QString name;
    /// While the pupil's device counts as connected.
    bool connected = false;
    /// The pupil joined again under a name that was listed already.
    bool reconnected = false;
    std::int64_t disconnectedSince = 0;
    std::optional<QString> groupID;
    /// The state of an activity that the pupil's app reported when it joined.
    std::optional<QString> lastToolStateId;
    /// The teacher has paused the pupil.
    bool locked = false;
    bool cameraSupport = false;
    bool avatar = false;
    bool master = false;

private:
    QString _sessionID;
};

} // namespace vistrel
