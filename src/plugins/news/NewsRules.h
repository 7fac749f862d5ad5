#pragma once

#include <QSizeF>
#include <QString>

#include <vector>

namespace vistrel::news {

/// A player that a news or clips tab places on the page.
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
const Player& clipPlayer();

/// The saved state of the news player, set to the latest edition of that type.
QString newsState(const QString& type);
/// The saved state of the clip player.
QString clipState(const QString& title, const QString& url);
/// The page object of a player; a state is escaped into its content, and an empty one leaves it empty.
QString playerElement(const Player& player, const QString& state);

struct Clip {
    QString id;
    QString name;
};
/// The arithmetic clips of the seasonal tab, in their order.
const std::vector<Clip>& seasonalClips();

} // namespace vistrel::news
