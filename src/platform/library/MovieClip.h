#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace vistrel {

namespace svg {
struct Part;
struct Timeline;
} // namespace svg

/// A sprite with frames numbered from 1, as library symbols make them (docs/libraries.md). A named child stays the same
/// object for as long as the frames shown hold it. Children that code adds, moves or removes are left alone.
class MovieClip : public Sprite {
public:
    /// An empty clip of one frame.
    MovieClip() = default;
    explicit MovieClip(std::shared_ptr<const svg::Timeline> timeline);

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    /// The nearest label at or before the current frame.
    QString currentLabel() const;
    /// 0 for an unknown label.
    int frameOf(const QString& label) const;

    /// A number beyond either end means that end; an unknown label throws.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label) { gotoAndStop(requiredFrame(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label) { gotoAndPlay(requiredFrame(label)); }
    void nextFrame() { gotoAndStop(_frame + 1); }
    void prevFrame() { gotoAndStop(_frame - 1); }

    /// Goes on one frame at every frame event, and round again unless the symbol says otherwise. A clip that stops by
    /// itself dispatches Event::COMPLETE.
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    bool isPlaying() const { return _playing; }

    /// Calls back whenever the clip arrives at that frame.
    void setFrameCallback(int frame, Callback<void()> callback);

    void destroy() override;

protected:
    /// For a class that is the code of a symbol: takes the symbol's drawing and frames.
    void setTimeline(std::shared_ptr<const svg::Timeline> timeline);

private:
    struct Placed {
        const svg::Part* part;
        Ref<DisplayObject> object;
    };

    int requiredFrame(const QString& label) const;
    void setPlaying(bool playing);
    void advance();
    void showFrame(int frame);
    void placeParts();

    std::shared_ptr<const svg::Timeline> _timeline;
    std::vector<Placed> _placed;
    std::map<int, Callback<void()>> _frameCallbacks;
    int _frame = 1;
    bool _playing = false;
};

} // namespace vistrel
