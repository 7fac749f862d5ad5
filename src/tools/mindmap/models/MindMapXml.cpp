#include "tools/mindmap/models/MindMapXml.h"

#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel::mindmap::MindMapXml {

namespace {

void writeNode(const MindMapTree& tree, const Node& node, const Xml& into, const FontOf& fontOf,
               const SoundKeyOf& soundKeyOf)
{
    const Xml element = into.append("node");
    const Media& media = node.media;
    if (!media.link.isEmpty())
        element.setAttribute("nodeLink", escape(media.link));
    if (media.iconIndex != -1)
        element.setAttribute("iconIndex", media.iconIndex);
    if (!media.bitmapUrl.isEmpty() && media.youtubeId.isEmpty()) {
        element.setAttribute("bitmapUrl", media.bitmapUrl);
        element.setAttribute("isImage", media.isImage);
        element.setAttribute("isIllustration", media.isIllustration);
    }
    if (!media.youtubeId.isEmpty())
        element.setAttribute("youtubeId", media.youtubeId);
    if (!media.soundID.isEmpty())
        element.setAttribute("soundID", soundKeyOf ? soundKeyOf(media.soundID) : media.soundID);
    element.setAttribute("expanded", node.expanded);
    element.setAttribute("color", double(node.looks.color));
    element.setAttribute("textColor", double(node.looks.textColor));
    element.setAttribute("fontType", fontOf(node.looks));
    element.setAttribute("fontsize", node.looks.fontSize);
    element.setAttribute("x", node.position.x());
    element.setAttribute("y", node.position.y());
    element.setAttribute("TEXT", escape(node.text));
    for (const int child : node.children)
        writeNode(tree, tree.at(child), element, fontOf, soundKeyOf);
}

// A saved map is outside input: colours wrap into 24 bits as they always have, and places stay within what a page can
// draw. A card further from the map than the largest page that the board opens reaches (three sectors of 8,192 a
// side), a few times over for a map made small on its page, could never be brought back.
constexpr double REACH = 100'000;

/// None for a colour that is no number, so that the card keeps its default rather than turning black.
std::optional<double> colorNumber(const Xml& node, const char* name)
{
    const QString text = node.attribute(name);
    const double number = parseNumber(text);
    if (text.trimmed().isEmpty() || std::isnan(number))
        return std::nullopt;
    return number;
}

std::optional<Rgb> color(const Xml& node, const char* name)
{
    if (!colorNumber(node, name))
        return std::nullopt;
    return Rgb(toUint(node.attribute(name)) & 0xFFFFFF);
}

/// None for a card out of reach, which then stands where a card without a place would.
std::optional<QPointF> place(const Xml& node)
{
    if (!node.hasAttribute("x") && !node.hasAttribute("y"))
        return std::nullopt;
    const QPointF at(node.number("x"), node.number("y"));
    if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || std::abs(at.x()) > REACH || std::abs(at.y()) > REACH)
        return std::nullopt;
    return at;
}

} // namespace

Xml write(const MindMapTree& tree, int layoutId, int styleId, const FontOf& fontOf, const SoundKeyOf& soundKeyOf)
{
    Xml map = Xml::create("map");
    map.setAttribute("version", VERSION);
    map.setAttribute("layoutId", layoutId);
    map.setAttribute("selectedStyleId", styleId);
    for (const int root : tree.roots())
        writeNode(tree, tree.at(root), map, fontOf, soundKeyOf);
    return map;
}

QString saveState(const Xml& map)
{
    const Xml state = Xml::create("saveState");
    if (map)
        state.append(map);
    return state.toString();
}

namespace {

/// No card, or one blank card with nothing on it: what a tool that was never started holds.
bool isBlank(const Xml& map)
{
    const auto cards = map.children("node");
    if (cards.empty())
        return true;
    if (cards.size() > 1 || !cards.front().children("node").empty())
        return false;
    const NodeValues card = readNode(cards.front(), readHeader(map));
    return card.text.trimmed().isEmpty() && card.media.link.isEmpty() && !card.media.hasPicture() &&
           card.media.soundID.isEmpty();
}

} // namespace

bool isUnstarted(const Xml& map)
{
    return map.hasAttribute("subject") || isBlank(map);
}

void setSubject(const Xml& map, const QString& subject)
{
    if (subject.isEmpty() && isBlank(map))
        map.removeAttribute("subject");
    else
        map.setAttribute("subject", escape(subject));
}

std::optional<QString> subject(const Xml& map)
{
    if (!map.hasAttribute("subject"))
        return std::nullopt;
    return unescape(map.attribute("subject"));
}

int oldLayout(const QString& layoutMethod)
{
    if (layoutMethod == QLatin1String("freeLayout"))
        return 2;
    if (layoutMethod == QLatin1String("treeTopToBottom"))
        return 1;
    return 0;
}

Header readHeader(const Xml& map)
{
    Header header;
    header.hasVersion = map.hasAttribute("version");
    header.version = header.hasVersion ? map.number("version") : 1;
    if (header.hasVersion && header.version < VERSION) {
        header.layoutId = oldLayout(map.attribute("layoutMethod"));
        header.mapFont = map.attribute("fontType");
        header.styleId = 2;
    } else if (header.version >= VERSION) {
        if (map.hasAttribute("layoutId"))
            header.layoutId = map.integer("layoutId");
        // A style that the map cannot draw leaves the chosen one.
        if (const double style = map.number("selectedStyleId", -1); style == 0 || style == 1 || style == 2)
            header.styleId = int(style);
    }
    return header;
}

NodeValues readNode(const Xml& node, const Header& header)
{
    NodeValues values;
    if (node.hasAttribute("TEXT"))
        values.text = unescape(node.attribute("TEXT"));
    Media& media = values.media;
    media.iconIndex = std::max(-1, node.integer("iconIndex", -1));
    media.link = unescape(node.attribute("nodeLink"));
    values.position = place(node);
    if (node.hasAttribute("fontsize"))
        // Within the sizes that the card's settings offer, as the other text tools bound theirs: never too small to
        // read from the back of the room, never so large that the map outgrows its tool.
        values.fontSize = std::clamp(node.number("fontsize"), FONT_SIZES.front(), FONT_SIZES.back());
    values.textColor = color(node, "textColor");
    if (header.version < VERSION) {
        // A number past either end of the table gives a black card, as it always has.
        if (const auto index = colorNumber(node, "color"))
            values.color =
                *index >= 1 && *index <= double(OLD_COLORS.size()) ? OLD_COLORS.at(std::size_t(*index) - 1) : 0x000000;
    } else {
        values.color = color(node, "color");
    }
    if (node.hasAttribute("fontType"))
        values.fontName = node.attribute("fontType");
    else if (header.version < VERSION && !header.mapFont.isEmpty())
        values.fontName = header.mapFont;
    const QString video = node.attribute("youtubeId");
    if (!video.isEmpty() && video != QLatin1String("null")) {
        media.youtubeId = video;
    } else if (node.hasAttribute("bitmapUrl")) {
        media.bitmapUrl = node.attribute("bitmapUrl");
        media.isImage = node.attribute("isImage") == QLatin1String("true");
        media.isIllustration = node.attribute("isIllustration") == QLatin1String("true");
    }
    media.soundID = node.attribute("soundID");
    values.expanded = !node.hasAttribute("expanded") || node.attribute("expanded") == QLatin1String("true");
    return values;
}

} // namespace vistrel::mindmap::MindMapXml
