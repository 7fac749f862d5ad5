#pragma once

#include "platform/display/Sprite.h"
#include "tools/taviroRace/models/RaceClientModel.h"

#include <array>
#include <optional>

namespace vistrel {

class AssetLibraryLoader;
class MovieClip;
class ZdLabelSizeColor;

/// What a themed race's tracks are drawn from.
struct RaceTrackLook {
    /// The figure that runs; with `colorNumbers` its frames 1 to 6 are the looks of the colour numbers.
    QString figure;
    /// A picture stretched along each track, and one at its finish.
    QString lane;
    QString finish;
    bool colorNumbers = false;
    Rgb nameColor = 0x000000;
    /// Where a picture lies under the tracks, each name stands on a plate of this colour, so that no tree or moon of
    /// the picture runs through it.
    std::optional<Rgb> namePlate;
};

/// One pupil's track: the name, the lane and the figure that glides along it with the score.
class RaceTrack final : public Sprite {
public:
    RaceTrack(const Ref<AssetLibraryLoader>& library, const RaceTrackLook& look);

    void setUser(const QString& name, unsigned color, double position);
    /// Lays the track out in that size; the figure keeps its place along it.
    void setSize(double width, double height);
    const QString& userName() const { return _name; }
    double userPosition() const { return _position; }
    Ref<MovieClip> figure() const { return _figure; }
    /// The name as shown: made smaller and then shortened where it would run into the lane.
    Ref<ZdLabelSizeColor> nameLabel() const { return _label; }
    /// The plate behind the name, drawn only where the look asks for one.
    Ref<Sprite> namePlate() const { return _plate; }

private:
    void placeFigure(bool glide);
    void fitName();
    void drawPlate();
    double runFrom() const;
    double runTo() const;

    RaceTrackLook _look;
    Ref<Sprite> _back = addChild(make<Sprite>());
    Ref<Sprite> _plate = addChild(make<Sprite>());
    Ref<MovieClip> _lane;
    Ref<MovieClip> _finish;
    Ref<ZdLabelSizeColor> _label;
    Ref<MovieClip> _figure;
    QString _name;
    unsigned _color = 0;
    double _position = 0;
    double _width = 0, _height = 0;
};

/// The tracks of a race, one for each of at most 36 pupils, laid out again only when their number changes: in rows
/// over the layout rectangle, in one to three columns, or in column mode as one list that grows downwards.
class RaceTracks final : public Sprite {
public:
    static constexpr int MAX_TRACKS = 36;
    static constexpr double MAX_TRACK_HEIGHT = 80;
    static constexpr double LIST_TRACK_HEIGHT = 40;

    RaceTracks(const Ref<AssetLibraryLoader>& library, const RaceTrackLook& look, double width = 800,
               double height = 400, bool columnMode = false);

    void setData(const std::vector<Ref<RaceClientModel>>& records);
    const std::array<Ref<RaceTrack>, MAX_TRACKS>& tracks() const { return _tracks; }
    int shownTracks() const { return _laidOut; }
    QRectF layoutRect;
    void destroy() override;

private:
    void layoutVisibleTracks(int count);

    std::array<Ref<RaceTrack>, MAX_TRACKS> _tracks;
    bool _columnMode = false;
    int _laidOut = -1;
};

} // namespace vistrel
