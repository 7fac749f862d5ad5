/*
 * Holds the fixed data of the news and clip players and writes the XML that places one on the
 * page. A state from newsState() or clipState() is handed to playerElement(), which wraps it in
 * the page object of the chosen player. The functions keep no state beyond their constant tables,
 * so they can be called in any order.
 */
#include "plugins/news/NewsRules.h"

#include "platform/data/Values.h"

namespace vistrel::news {

const Player& newsPlayer()
{
    // Static because tabs keep a pointer to it. The scale goes into the page object, while the
    // size is what the plugin centres by.
    static const Player player{"512", true, "jeugdjournaal", 0.95, {950, 535}};
    return player;
}

const Player& seasonalNewsPlayer()
{
    static const Player player{"542", true, "sinterklaasjournaal", 1, {1024, 576}};
    return player;
}

const Player& clipPlayer()
{
    static const Player player{"588", false, "external", 1, {1024, 576}};
    return player;
}

QString newsState(const QString& type)
{
    return R"(<saveState><jeugdjournaal app="Jeugdjournaal" type=")" + escape(type) +
           R"(" date="latest"/></saveState>)";
}

QString clipState(const QString& title, const QString& url)
{
    // Title and address are escaped before they enter the attributes, so a quote in either can't
    // end its value early.
    return R"(<saveState><title value=")" + escape(title) + R"("/><url value=")" + escape(url) + R"("/></saveState>)";
}

QString playerElement(const Player& player, const QString& state)
{
    // The same text serves both axes, so the player keeps its proportions: 0.95 is written as
    // "0.95" and 1 as "1".
    const QString scale = QString::number(player.scale);
    QString element = R"(<object objectType="externalApplication" id=")" + player.id + '"';
    if (player.locked)
        element += R"( locked="true")";
    element += R"( domain=")" + player.domain + R"(" saveStateEnabled="true" x="0" y="0" scaleX=")" + scale +
               R"(" scaleY=")" + scale + R"(" rotation="0" order="0">)";
    // The state is escaped again as a whole, on top of the escaping of its values. An empty one
    // adds no CDATA section, which leaves the object element without content.
    if (!state.isEmpty())
        element += "<![CDATA[" + escape(state) + "]]>";
    return element + "</object>";
}

const std::vector<Clip>& seasonalClips()
{
    // The order is that of the tiles, and a tile knows its clip by position. Each id is the file
    // name without extension, used for both the picture and the video.
    static const std::vector<Clip> clips{
        {"g4_sd1_clm2_v", "Getallen tot 100 samenstellen via tientallen en eenheden"},
        {"g4_sd1_lm1_v", "Sprongen van 5 en 10 maken op de Getallenlijn"},
        {"g4_sd1_lm2_v", "Getallen tot 100 aanbieden in de context"},
        {"g4_sd1_lm3_v", "Getallen tot 100 plaatsen op de Getallenlijn met sprongen van 5"},
        {"g4_sd2_clm2_v", "Erbij-eraf sommen op de Getallenlijn door rijgen"},
        {"g4_sd2_clm4_v", "Erbij-eraf sommen met geld"},
        {"g4_sd2_clm5_v", "Kennismaken met de omkeerstrategie bij vermenigvuldigen"},
        {"g4_sd2_clm6_v", "Kennen de tafels van 2, 5 en 10 (memoriseren)"},
        {"g4_sd2_lm1_v", "Getallen tot 100 structuren door 5 en 10 sprongen op de Getallenlijn"},
        {"g4_sd2_lm4_v", "Handig rekenen door verdubbelen en halveren"}};
    return clips;
}

} // namespace vistrel::news
