/*
 * Holds two rules for typed text, one for the bullets at the head of rows and one for link
 * addresses, neither of which keeps any state.
 */
#include "board/text/TextRules.h"

#include "platform/text/TextField.h"

#include <QRegularExpression>

namespace vistrel {

QString TextRules::withBullets(QString text, bool add)
{
    constexpr QChar BULLET = u'•';
    static const QRegularExpression outerSpace(R"(^\s+|\s+$)");
    // A bullet goes with the space that it was given, or rows without bullets would keep it.
    QStringList rows = text.remove(QString(BULLET) + ' ').remove(BULLET).split(TextField::LINE_BREAK);
    for (QString& row : rows) {
        if (!add || row.isEmpty())
            continue;
        if (const auto space = outerSpace.match(row); space.hasMatch())
            row.remove(space.capturedStart(), space.capturedLength());
        // Built from the right: "a" becomes " a" and then "• a". Old bullets are gone by now, so
        // adding twice does not double them.
        row.prepend(' ').prepend(BULLET);
    }
    return rows.join(TextField::LINE_BREAK);
}

QString TextRules::linkAddress(const QString& typed)
{
    const QString address = typed.trimmed();
    // Empty input counts as complete; otherwise it would become a bare scheme.
    const bool complete = address.isEmpty() || address.startsWith("http://", Qt::CaseInsensitive) ||
                          address.startsWith("https:/", Qt::CaseInsensitive);
    return complete ? address : "http://" + address;
}

} // namespace vistrel
