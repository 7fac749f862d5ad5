#pragma once

#include "platform/data/Xml.h"

#include <QJsonObject>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

/// The rules of the money tools, apart from any view: a currency's coins and notes as its configuration lists them,
/// amounts counted in whole cents and written as the register writes them, the drawn prices, and the saved pieces.
namespace vistrel::MoneyRules {

using Cents = std::int64_t;

enum class Kind { Coin, Bill, Other };

/// One coin or note of the wallet.
struct Entry {
    QString name;
    Kind kind = Kind::Other;
    Cents cents = 0;
};

/// The wallet's entries in the order of the file; one without a name or with no positive value is left out.
std::vector<Entry> readMoney(const QJsonObject& config);
/// The entry of that name, which a piece in the tray writes as "geld_wisselen_vistrel_assets_" and the name.
const Entry* findEntry(const std::vector<Entry>& money, const QString& symbolName);
QString symbolName(const Entry& entry);

/// A face value in the currency's main unit, rounded to whole cents.
Cents toCents(double value);
/// Two decimals, no sign and no thousands separator: 12,50 or, in English mode, 12.50.
QString amountText(Cents cents, bool english);
/// The cents of an amount written either way, or nothing for what is no amount.
std::optional<Cents> readAmount(QString text);

/// A price range in the main unit; a price lies from `start` up to but never at `end`.
struct Range {
    double start = 5;
    double end = 50;
};
/// `start` and `end` of that configuration member, or the fallback where they are missing or make no range.
Range readRange(const QJsonValue& value, Range fallback = {});
/// A whole price from the range, plus cents in steps of 5 unless `whole`.
Cents drawPrice(Range range, bool whole);

/// One piece of the tray as it is saved.
struct Piece {
    QString symbolName;
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;
    int frame = 1;
};

/// The saved state: `settings` (none for free play), then the pieces that this wallet could not show as they were
/// read (the children of `kept`), then the pieces from the bottom up.
QString writeState(const std::optional<std::vector<std::pair<QString, QString>>>& settings,
                   const std::vector<Piece>& pieces, const std::vector<Entry>& money, const Xml& kept = {});
/// The pieces of a state that the wallet has, up to a thousand; others are left out and named in `skipped`, and
/// copied whole into `kept`, up to a thousand as well, so that a save writes them back: a lesson made with another
/// currency keeps its money in a board that cannot show it.
std::vector<Piece> readPieces(const Xml& state, const std::vector<Entry>& money, QStringList* skipped = nullptr,
                              Xml* kept = nullptr);
/// The attributes of the state's `settings`, or none.
Xml readSettings(const Xml& state);

/// The total and the number of purchases of a receipt, from its price lines (a sign, a blank and an amount).
struct Receipt {
    Cents total = 0;
    int purchases = 0;
};
Receipt readReceipt(const QString& priceLines);

/// The page after or before `page` among 1 to `count`, wrapping round; any page outside is first brought into range.
int wrapPage(int page, int count);

} // namespace vistrel::MoneyRules
