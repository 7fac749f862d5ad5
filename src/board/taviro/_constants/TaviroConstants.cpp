/*
 * Translates the broker's error names into states of the group through a fixed table, built on the
 * first call and matched by the exact name.
 */
#include "board/taviro/_constants/TaviroConstants.h"

#include <QHash>

namespace vistrel {

std::optional<QString> TaviroRoomConstants::roomStateOfError(const QString& error)
{
    static const QHash<QString, QString> states{
        {"error.broker.subscriptions.not_a_collection", ROOMJOINERROR},
        {"error.broker.subscribe.already_subscribed", ROOMJOINERROR},
        {"error.broker.subscription.invalid", ROOMJOINERROR},
        {"error.broker.subscribe.no_subscription", ROOMJOINERROR},
        {"error.broker.subscription.start_group_not_allowed", ROOMJOINERROR},
        {"error.router.no_master_connection", ROOMMASTERDISCONNECTED},
        {"error.router.unregistered_procedure", ROOMCLOSED},
    };
    const auto found = states.find(error);
    // An unlisted error gives no value rather than an empty state, so the caller can tell that the
    // group's state stands.
    if (found == states.end())
        return std::nullopt;
    return *found;
}

} // namespace vistrel
