#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class ITaviroTool;

/// The classroom tools' ids, which the pupils' app knows.
namespace TaviroToolIds {
inline const QString VOTE = QStringLiteral("voteApp");
inline const QString SEND_SCREEN = QStringLiteral("sendScreenApp");
/// Every race game.
inline const QString GENERIC_RACE = QStringLiteral("genericRace");
/// Words collected from the pupils.
inline const QString GENERIC_INPUT = QStringLiteral("genericInput");
} // namespace TaviroToolIds

/// How a classroom tool registers with the tools bridge. The tool owns it.
class TaviroToolModel final : public virtual Object {
public:
    TaviroToolModel(QString toolID, const Ref<ITaviroTool>& tool);

    /// The tool's id, followed by "_" and the milliseconds since 1970: formed anew at every start of an activity.
    static QString newToolStateId(const QString& toolID);

    const QString& toolID() const { return _toolID; }
    /// Empty once the tool is gone.
    Ref<ITaviroTool> tool() const { return _tool; }
    /// Whether both models stand for one tool that is still there.
    bool sameTool(const TaviroToolModel& other) const;

    /// The tool may run its activity with the pupils.
    bool taviroActive = false;
    /// The tool may only become active while at least one pupil is listed.
    bool requireMembersToStart = false;

private:
    QString _toolID;
    Weak<ITaviroTool> _tool;
};

} // namespace vistrel
