#include "plugins/news/NewsRules.h"

#include "platform/data/Values.h"

namespace vistrel::news {

const Player& newsPlayer()
{
    static const Player player{"512", true, "jeugdjournaal", 0.95, {950, 535}};
    return player;
}

const Player& seasonalNewsPlayer()
{
    static const Player player{"542", true, "sinterklaasjournaal", 1, {1024, 576}};
    return player;
}

QString newsState(const QString& type)
{
    return R"(<saveState><jeugdjournaal app="Jeugdjournaal" type=")" + escape(type) +
           R"(" date="latest"/></saveState>)";
}

QString playerElement(const Player& player, const QString& state)
{
    const QString scale = QString::number(player.scale);
    QString element = R"(<object objectType="externalApplication" id=")" + player.id + '"';
    if (player.locked)
        element += R"( locked="true")";
    element += R"( domain=")" + player.domain + R"(" saveStateEnabled="true" x="0" y="0" scaleX=")" + scale +
               R"(" scaleY=")" + scale + R"(" rotation="0" order="0">)";
    if (!state.isEmpty())
        element += "<![CDATA[" + escape(state) + "]]>";
    return element + "</object>";
}

} // namespace vistrel::news
