#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/verliefdeGetallen/PairsToTen.h"

namespace vistrel {

class DragItem;
class ObjectContainers;
class SamplePlayer;
class SimpleDraggable;
class SingleContainer;
class XRow;
class ZdButton;
class ZdLabelH1;
class ZdLabelH2;

/// Pairs that make ten: children drag number tiles into the two places beside each of five hearts. A heart lights up
/// for a pair that makes ten and breaks for one that does not; when all five are right, applause and a banner follow.
class VerliefdeGetallenDocClass_517 final : public ToolAppBase {
public:
    VerliefdeGetallenDocClass_517();

    void activateListeners(bool state) override;
    void destroy() override;

    const std::vector<Ref<SimpleDraggable>>& tiles() const { return _myLetters; }
    /// Left and right place of the first pair, then of the second, and so on.
    const std::vector<Ref<SingleContainer>>& places() const { return _allSingles; }
    const std::vector<Ref<ObjectContainers>>& pairs() const { return _mySets; }
    const std::vector<Ref<MovieClip>>& hearts() const { return _hearts; }
    const Ref<MovieClip>& banner() const { return _allesGoedMC; }
    const Ref<ZdButton>& resetButton() const { return _opnieuwButton; }
    const Ref<SamplePlayer>& sounds() const { return _soundBank; }
    const Ref<MovieClip>& muteToggle() const { return _muteToggle; }
    static int heartFrame(const Ref<MovieClip>& heart);

private:
    void appInit() override;
    void positionLetters();
    void reset();
    void pickupItem(const Ref<DragItem>& tile);
    void dropItem(const Ref<DragItem>& tile);
    void onFull(const Ref<ObjectContainers>& pair);
    void onNotFull(const Ref<ObjectContainers>& pair);
    void animateHeart(const Ref<ObjectContainers>& pair, int frame);
    void showGood();

    Ref<SamplePlayer> _soundBank;
    Ref<MovieClip> _muteToggle;
    Ref<ZdLabelH1> _title;
    Ref<ZdLabelH2> _sub;
    std::vector<Ref<ObjectContainers>> _mySets;
    std::vector<Ref<SingleContainer>> _allSingles;
    std::vector<Ref<MovieClip>> _hearts;
    std::vector<Ref<SimpleDraggable>> _myLetters;
    Ref<MovieClip> _allesGoedMC;
    Ref<XRow> _buttonRow;
    Ref<ZdButton> _opnieuwButton;
};

} // namespace vistrel
