#include "tools/taviroRace/views/RaceTracks.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
constexpr double NAME_SHARE = 0.2;
constexpr double NAME_MOST = 120;
constexpr double GAP = 4;
/// Between the name and the mark of the pupil's colour, which stands just before the lane.
constexpr double NAME_GAP = 10;
/// A long name is made no smaller than this before it is shortened.
constexpr double NAME_SMALLEST = 11;
constexpr auto GLIDE = std::chrono::milliseconds(600);
/// Around the name on its plate.
constexpr double PLATE_MARGIN = 6;
constexpr double PLATE_ALPHA = 0.85;

/// A pale colour, such as yellow, darkened enough to read on white.
Rgb readable(Rgb color)
{
    const int red = int(color >> 16 & 0xFF), green = int(color >> 8 & 0xFF), blue = int(color & 0xFF);
    constexpr double PALE = 170, DARKER = 0.7;
    if (0.299 * red + 0.587 * green + 0.114 * blue < PALE)
        return color;
    const auto dim = [](int part) { return unsigned(part * DARKER); };
    return dim(red) << 16 | dim(green) << 8 | dim(blue);
}
} // namespace

RaceTrack::RaceTrack(const Ref<AssetLibraryLoader>& library, const RaceTrackLook& look) : _look(look)
{
    if (!look.lane.isEmpty())
        _lane = addChild(library->instanceClip(look.lane));
    if (!look.finish.isEmpty())
        _finish = addChild(library->instanceClip(look.finish));
    _label = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 14, .color = look.nameColor}));
    _figure = addChild(library->instanceClip(look.figure));
    _figure->setName("figure");
    setMouseChildren(false);
}

void RaceTrack::setUser(const QString& name, unsigned color, double position)
{
    const bool moved = position != _position;
    _name = name;
    _color = color;
    _position = std::clamp(position, 0.0, 1.0);
    _label->setText(name);
    if (_look.colorNumbers) {
        _figure->gotoAndStop(std::clamp(int(color), 1, std::max(1, _figure->totalFrames())));
        _label->setLabelColor(_look.nameColor);
    } else {
        _label->setLabelColor(readable(color));
    }
    if (_width > 0)
        setSize(_width, _height);
    placeFigure(moved);
}

double RaceTrack::runFrom() const
{
    return std::min(NAME_MOST, _width * NAME_SHARE);
}

double RaceTrack::runTo() const
{
    return _width - _height;
}

void RaceTrack::setSize(double width, double height)
{
    _width = width;
    _height = height;
    const double from = runFrom();
    Graphics& graphics = _back->graphics();
    graphics.clear();
    if (!_look.colorNumbers) {
        // The pupil's colour marks the start of the lane.
        graphics.beginFill(_color);
        graphics.drawRoundRect(from - 8, height * 0.2, 6, height * 0.6, 3);
        graphics.endFill();
    }
    if (_lane) {
        _lane->setPosition(from, 0);
        _lane->setWidth(width - from);
        _lane->setHeight(height);
    }
    if (_finish) {
        _finish->setWidth(height);
        _finish->setHeight(height);
        _finish->setPosition(width - height, 0);
    }
    fitName();
    _label->setPosition(0, (height - _label->height()) / 2);
    drawPlate();
    _figure->setWidth(height);
    _figure->setHeight(height);
    _figure->setY(0);
    placeFigure(false);
}

void RaceTrack::fitName()
{
    const double room = std::max(0.0, runFrom() - NAME_GAP);
    const double size = std::clamp(_height * 0.4, 9.0, 18.0);
    _label->setSize(size);
    _label->setText(_name);
    const auto width = [this] { return _label->labelTextField()->textWidth(); };
    if (width() <= room)
        return;
    // A long name runs into the lane and under the figure: it is set smaller first, then shortened at its end.
    _label->setSize(std::max(std::min(size, NAME_SMALLEST), size * room / width()));
    QString shown = _name;
    while (width() > room && shown.size() > 1) {
        shown.chop(shown.size() > 1 && shown.back().isLowSurrogate() ? 2 : 1);
        _label->setText(shown.trimmed() + QStringLiteral("…"));
    }
}

void RaceTrack::drawPlate()
{
    Graphics& graphics = _plate->graphics();
    graphics.clear();
    if (!_look.namePlate || _name.isEmpty())
        return;
    // The plate reaches from the track's start, under the name, to just before the figure's first place.
    const double textHeight = _label->labelTextField()->textHeight();
    const double top = std::max(0.0, (_height - textHeight) / 2 - PLATE_MARGIN / 2);
    const double width =
        std::min(runFrom() - NAME_GAP / 2, _label->x() + _label->labelTextField()->textWidth() + PLATE_MARGIN * 2) +
        PLATE_MARGIN;
    graphics.beginFill(*_look.namePlate, PLATE_ALPHA);
    graphics.drawRoundRect(-PLATE_MARGIN, top, width, std::min(_height - top, textHeight + PLATE_MARGIN), 10);
    graphics.endFill();
}

void RaceTrack::placeFigure(bool glide)
{
    const double x = runFrom() + (runTo() - runFrom() - _height * 0.2) * _position;
    if (glide && stage())
        Tween::to(_figure, GLIDE, {.x = x});
    else
        _figure->setX(x);
}

RaceTracks::RaceTracks(const Ref<AssetLibraryLoader>& library, const RaceTrackLook& look, double width, double height,
                       bool columnMode)
    : layoutRect(0, 0, width, height), _columnMode(columnMode)
{
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        auto track = addChild(make<RaceTrack>(library, look));
        track->setName("track" + QString::number(index));
        track->setVisible(false);
        _tracks.at(index) = track;
    }
}

void RaceTracks::setData(const std::vector<Ref<RaceClientModel>>& records)
{
    const int count = std::min(int(records.size()), MAX_TRACKS);
    if (count != _laidOut)
        layoutVisibleTracks(count);
    for (int index = 0; index < count; ++index) {
        const auto& record = records.at(std::size_t(index));
        _tracks.at(std::size_t(index))->setUser(record->username, record->color, record->score());
    }
}

void RaceTracks::layoutVisibleTracks(int count)
{
    _laidOut = count;
    int columns = 1;
    if (!_columnMode)
        columns = count > 18 ? 3 : (count > 8 ? 2 : 1);
    const int rows = std::max(1, int(std::ceil(double(count) / columns)));
    const double width = (layoutRect.width() - GAP * (columns - 1)) / columns;
    const double height = _columnMode ? LIST_TRACK_HEIGHT : std::min(MAX_TRACK_HEIGHT, layoutRect.height() / rows);
    for (int index = 0; index < MAX_TRACKS; ++index) {
        const auto& track = _tracks.at(std::size_t(index));
        track->setVisible(index < count);
        if (index >= count)
            continue;
        track->setSize(width, height - GAP);
        const int column = index / rows, row = index % rows;
        track->setPosition(layoutRect.x() + column * (width + GAP), layoutRect.y() + row * height);
    }
}

void RaceTracks::destroy()
{
    removeChildren();
    for (auto& track : _tracks)
        track.reset();
}

} // namespace vistrel
