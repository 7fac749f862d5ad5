#pragma once

#include "platform/data/Xml.h"
#include "tools/mindmap/models/MindMapTree.h"

#include <array>

namespace vistrel::mindmap {

/// Card colours of maps before version 3, which stored them as a number from 1 to 9.
inline constexpr std::array<Rgb, 9> OLD_COLORS{0xB0DCF2, 0xB3F9E1, 0xB3F9B3, 0xE1F9B3, 0xF9E1B3,
                                               0xF9B3B3, 0xF9B3E1, 0xE1B3F9, 0xB3B3F9};

/// The saved form of a map, as a document's tool state and as a mind-map file alike: a "saveState" element holding one
/// "map", whose "node" elements nest as the tree does. Texts and links are kept escaped, as maps have always been.
namespace MindMapXml {

inline constexpr int VERSION = 3;

/// The map's own settings, as read.
struct Header {
    /// 1 when the map names none.
    double version = 1;
    bool hasVersion = false;
    std::optional<int> layoutId;
    std::optional<int> styleId;
    /// The font of nodes that name none, in old maps.
    QString mapFont;
};

/// One "node" element, as read; what is absent stays unset.
struct NodeValues {
    QString text = QStringLiteral(" ");
    Media media;
    std::optional<QPointF> position;
    std::optional<double> fontSize;
    std::optional<Rgb> color;
    std::optional<Rgb> textColor;
    std::optional<QString> fontName;
    bool expanded = true;
};

/// The font name as the node's text shows it, for "fontType".
using FontOf = std::function<QString(const Looks&)>;
/// The media store's present key of a sound, for "soundID"; a sound uploaded since it was chosen has a new one.
using SoundKeyOf = std::function<QString(const QString&)>;

Xml write(const MindMapTree& tree, int layoutId, int styleId, const FontOf& fontOf, const SoundKeyOf& soundKeyOf = {});
/// The "saveState" text around the map.
QString saveState(const Xml& map);

Header readHeader(const Xml& map);
/// Whether the map was never started: it holds no card, or one blank card with nothing on it, or it was saved on its
/// start view and names the subject typed there.
bool isUnstarted(const Xml& map);
/// The subject typed on the start view of a map not yet started, which its first card does not hold yet. Kept as an
/// extra attribute of the map, escaped as texts are; maps without it read as they always have. A map with cards of
/// its own names it even when it is empty: an old map opens on its start view, and so it opens there again.
void setSubject(const Xml& map, const QString& subject);
std::optional<QString> subject(const Xml& map);
NodeValues readNode(const Xml& node, const Header& header);
/// The layout of a map before version 3.
int oldLayout(const QString& layoutMethod);

} // namespace MindMapXml

} // namespace vistrel::mindmap
