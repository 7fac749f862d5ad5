/*
 * Holds the editable state of periods and anchors and tells listeners when it changes. An anchor's
 * visible edits end in changed(), which rebuilds both date texts before CHANGE goes out, so its
 * listeners read texts that match the record. The picture key in the record stands for one use
 * taken from the media store: setBitmap takes it, releaseBitmap gives it back, and both destroying
 * the anchor and setting another picture go through that release.
 */
#include "tools/timeline/models/TimelineModels.h"

#include "core/interfaces/media/IMediaController.h"

namespace vistrel::timeline {

void TimeAreaModel::update(const TimeAreaRecord& record)
{
    _record = record;
    dispatchEvent(Event(Event::CHANGE));
}

void TimeAreaModel::setText(const QString& text)
{
    _record.text = text;
    dispatchEvent(Event(Event::CHANGE));
}

AnchorModel::AnchorModel(AnchorRecord record, Rgb outlineColor, bool monthFirst, Weak<IMediaController> media)
    : _record(std::move(record)), _media(std::move(media)), _monthFirst(monthFirst), _outline(outlineColor)
{
    _record.date.day = std::max(1U, _record.date.day);
    _record.date.month = std::max(1U, _record.date.month);
    // The key leaves the record first, because setBitmap starts by disposing of whatever key the
    // record holds, and this model has not taken that use yet.
    const QString key = std::exchange(_record.imageKey, QString());
    recompute();
    _dateString = dateText(_record.date.day, _record.date.month, _record.date.year, _monthFirst, _record.yearOnly);
    if (!key.isEmpty())
        setBitmap(key);
}

void AnchorModel::recompute()
{
    const QString date =
        dateText(_record.date.day, _record.date.month, _record.date.year, _monthFirst, _record.yearOnly);
    if (date != _dateString) {
        // Listeners find the new date in record() but the old text in dateString(), so the order
        // of these two steps matters.
        dispatchEvent(Event(DATE_CHANGED));
        _dateString = date;
    }
    _dateStringTo = dateText(_record.dayTo, _record.monthTo, _record.yearTo, _monthFirst, _record.yearOnly);
}

QString AnchorModel::endDateText() const
{
    const bool none = _record.dayTo == 0 && _record.monthTo == 0 && _record.yearTo == 0;
    // Texts are compared, not dates: with year-only dates, an event from March to May 1848 shows
    // no end.
    return none || _dateStringTo == _dateString ? QString() : _dateStringTo;
}

void AnchorModel::changed()
{
    recompute();
    dispatchEvent(Event(Event::CHANGE));
}

void AnchorModel::setOutlineColor(Rgb color)
{
    // Setting the colour it already has raises nothing.
    if (std::exchange(_outline, color) != color)
        changed();
}

void AnchorModel::setUp(bool up)
{
    _up = up;
    changed();
}

void AnchorModel::setLoading(bool loading)
{
    _loading = loading;
    changed();
}

void AnchorModel::update(const AnchorRecord& values)
{
    // The picture key, video, link and year-only flag stay as they are; a picture changes only
    // through setBitmap, which keeps the store's uses balanced.
    _record.thickness = values.thickness;
    _record.color = values.color;
    _record.date = {values.date.year, std::max(1U, values.date.month), std::max(1U, values.date.day)};
    _record.text = values.text;
    _record.description = values.description;
    _record.dayTo = values.dayTo;
    _record.monthTo = values.monthTo;
    _record.yearTo = values.yearTo;
    changed();
}

void AnchorModel::setYearOnly(bool yearOnly)
{
    _record.yearOnly = yearOnly;
    changed();
}

void AnchorModel::releaseBitmap()
{
    if (!_record.imageKey.isEmpty())
        if (const Ref<IMediaController> media = _media)
            media->disposeMedia(_record.imageKey);
    _record.imageKey.clear();
    _bitmap.reset();
}

void AnchorModel::setBitmap(const QString& key)
{
    releaseBitmap();
    if (const Ref<IMediaController> media = _media; media && !key.isEmpty()) {
        // Kept even when no bitmap comes back, so the next release still disposes of this key.
        _record.imageKey = key;
        _bitmap = media->getBitmapData(key);
    }
    if (_bitmap)
        _awaitedImage.clear();
    _loading = false;
    changed();
}

void AnchorModel::setVideo(const QString& id)
{
    _record.videoId = id;
}

void AnchorModel::clearVideo()
{
    // A record without a video stays without one; a record that had one keeps an empty id.
    if (_record.videoId)
        _record.videoId = QString();
}

void AnchorModel::setLink(const QString& link)
{
    _record.link = link;
    changed();
}

AnchorRecord AnchorModel::fileRecord() const
{
    AnchorRecord kept = _record;
    const Ref<IMediaController> media = _media;
    kept.imageKey = media && !kept.imageKey.isEmpty() ? media->getKey(kept.imageKey) : QString();
    if (kept.imageKey.isEmpty())
        kept.imageKey = _awaitedImage;
    return kept;
}

void AnchorModel::destroy()
{
    releaseBitmap();
    EventDispatcher::destroy();
}

} // namespace vistrel::timeline
