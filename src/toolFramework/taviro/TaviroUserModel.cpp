/*
 * Holds a participant's name and broker address; the address can be replaced later but not
 * blanked.
 */
#include "toolFramework/taviro/TaviroUserModel.h"

namespace vistrel {

TaviroUserModel::TaviroUserModel(QString sessionID, QString name)
    : name(std::move(name)), _sessionID(std::move(sessionID))
{}

void TaviroUserModel::setSessionID(const QString& sessionID)
{
    if (!sessionID.isEmpty())
        _sessionID = sessionID;
}

} // namespace vistrel
