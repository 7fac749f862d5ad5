#pragma once

#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class AssetLibraryLoader;
class MovieClip;
class MouseEvent;
class PointerDrag;

/// One string of a counting rack: beads in groups of five of two colours, which rest at the right end and which a
/// child slides along the string, pushing the beads ahead.
class beadString final : public Sprite {
public:
    struct Settings {
        /// How far each bead can move along the string.
        double shiftRange = 195;
        /// Also the spacing of the beads.
        double beadWidth = 38;
        int beadCount = 10;
        QString beadStartColor = "rekenrekTalvenor_beadRood";
        QString beadColor1 = "rekenrekTalvenor_beadRood";
        QString beadColor2 = "rekenrekTalvenor_beadGeel";
    };

    beadString(const AssetLibraryLoader& library, const Settings& settings);

    /// The colour class of bead `index`: five of the start colour, then five of the other, and so on.
    static QString colorOf(const Settings& settings, int index);

    int beadCount() const { return int(_beads.size()); }
    const Ref<MovieClip>& bead(int index) const { return _beads.at(std::size_t(index)); }
    /// Where bead `index` may stand: from here to the shift range further right.
    double origin(int index) const { return index * _settings.beadWidth; }

    QJsonObject saveState() const;
    /// Every bead lands within its stretch of the string, clear of its neighbours.
    void loadState(const QJsonObject& record);
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void moved();

    Settings _settings;
    std::vector<Ref<MovieClip>> _beads;
    Ref<PointerDrag> _drag;
    int _held = -1;
    double _grip = 0;
    double _lastPointerX = 0;
    bool _firstMove = true;
};

} // namespace vistrel
