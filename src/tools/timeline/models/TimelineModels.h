#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/graphics/BitmapData.h"
#include "tools/timeline/models/TimelineFile.h"

namespace vistrel {
class IMediaController;
}

namespace vistrel::timeline {

/// One period on the timeline. It raises "change" when its dates or its caption change; the view sets its width.
class TimeAreaModel final : public EventDispatcher {
public:
    explicit TimeAreaModel(TimeAreaRecord record) : _record(std::move(record)) {}

    const TimeAreaRecord& record() const { return _record; }
    void update(const TimeAreaRecord& record);
    void setText(const QString& text);
    /// Raises nothing: only the next drawing shows it.
    void setColor(Rgb color) { _record.color = color; }
    long long firstMonthSom() const { return monthSum(_record.first.year, _record.first.month); }
    long long endMonthSom() const { return monthSum(_record.end.year, _record.end.month); }
    double width() const { return _width; }
    void setWidth(double width) { _width = width; }

private:
    TimeAreaRecord _record;
    double _width = 0;
};

/// One dated event: what a file keeps of it, plus the colour of the period it lies in, its side of the bar, its
/// picture and whether one is on its way. Each change raises "change"; a change of the date text raises
/// "anchorDateChanged" first, while the old text still reads.
class AnchorModel final : public EventDispatcher {
public:
    static constexpr EventType<Event> DATE_CHANGED{"anchorDateChanged"};

    AnchorModel(AnchorRecord record, Rgb outlineColor, bool monthFirst, Weak<IMediaController> media);

    const AnchorRecord& record() const { return _record; }
    unsigned id() const { return _id; }
    void setId(unsigned id) { _id = id; }
    Rgb outlineColor() const { return _outline; }
    void setOutlineColor(Rgb color);
    bool up() const { return _up; }
    void setUp(bool up);
    bool loading() const { return _loading; }
    void setLoading(bool loading);
    qint64 controlTime() const { return _controlTime; }
    void setControlTime(qint64 time) { _controlTime = time; }

    long long monthSom() const { return monthSum(_record.date.year, _record.date.month); }
    const QString& dateString() const { return _dateString; }
    const QString& dateStringTo() const { return _dateStringTo; }
    /// The end date as the label shows it: empty when the event has none, which is when it equals the start or when
    /// its day, month and year are all 0 (the editor's end fields were left empty).
    QString endDateText() const;
    bool hasDescription() const { return !_record.description.isEmpty(); }
    bool hasVideo() const { return _record.videoId && !_record.videoId->isEmpty(); }
    bool hasLink() const { return _record.link && !_record.link->isEmpty(); }
    Ref<BitmapData> bitmap() const { return _bitmap; }

    /// Size, colours, dates, title and description at once; a start day or month below 1 becomes 1.
    void update(const AnchorRecord& values);
    void setYearOnly(bool yearOnly);
    /// Gives the held picture back to the media store and takes one use of the picture under the key.
    void setBitmap(const QString& key);
    /// Raises nothing: the loading mark that follows does.
    void setVideo(const QString& id);
    void clearVideo();
    void setLink(const QString& link);
    /// The key that a file names for the picture while it is being fetched, or when it could not be: it is written
    /// back until a picture arrives, so that a lesson saved while the services are out of reach keeps its pictures.
    void setAwaitedImage(const QString& key) { _awaitedImage = key; }
    /// What the file keeps, with the media store's own key of the picture.
    AnchorRecord fileRecord() const;

    void destroy() override;

private:
    void recompute();
    void changed();
    void releaseBitmap();

    AnchorRecord _record;
    Weak<IMediaController> _media;
    bool _monthFirst;
    unsigned _id = 0;
    Rgb _outline;
    bool _up = true;
    bool _loading = false;
    qint64 _controlTime = 0;
    QString _dateString;
    QString _dateStringTo;
    Ref<BitmapData> _bitmap;
    QString _awaitedImage;
};

} // namespace vistrel::timeline
