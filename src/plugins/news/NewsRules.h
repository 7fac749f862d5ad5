#pragma once

#include <QSizeF>
#include <QString>

#include <vector>

namespace vistrel::news {

/// A player that a news tab places on the page.
struct Player {
    QString id;
    bool locked = false;
    QString domain;
    double scale = 1;
    /// The page object is centred as if it had this size.
    QSizeF size;
};

const Player& newsPlayer();
const Player& seasonalNewsPlayer();

/// The saved state of the news player, set to the latest edition of that type.
QString newsState(const QString& type);
/// The page object of a player; a state is escaped into its content, and an empty one leaves it empty.
QString playerElement(const Player& player, const QString& state);

} // namespace vistrel::news
