#pragma once

#include "platform/time/Clock.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class DragItem;
class ObjectContainers;
class SamplePlayer;
class SimpleDraggable;
class ZdButton;
class ZdInfoBubble;
class ZdInfoDialog;
class ZdProgressBar;
class ZdSimplePageManager;

namespace letterPlaatje {
class wordContainer;
}

/// Building words with pictures and speech: a picture and, below it, a blue box for each letter or letter group of
/// its word. The child hears the word, drags letter cards from the tray into the boxes, each of which takes only its
/// own letter; a whole word lights up, is said again and gets a check mark. Pictures, cards and boxes speak when
/// touched, and every sound is loaded before the exercise starts. Nothing is kept in the document.
class LetterPlaatjeDocClass_518 final : public ToolAppBase {
public:
    /// The pages, in order, by the key of their word; the picture of a page is its key in capitals.
    static const std::array<const char*, 31> PAGES;
    static constexpr double LOW_SCALE = 0.75;

    LetterPlaatjeDocClass_518();

    void activateListeners(bool state) override;
    void destroy() override;

    bool built() const { return _built; }
    int activePage() const { return _activePage; }
    const std::vector<Ref<SimpleDraggable>>& letters() const { return myLetters; }
    Ref<letterPlaatje::wordContainer> wordRow(int page) const { return wordContainers.at(std::size_t(page)); }
    Ref<Sprite> pictures() const { return _pictures; }
    Ref<DisplayObject> picture(int page) const;
    Ref<MovieClip> checkMark() const { return _checkGoed; }
    Ref<ZdInfoDialog> loadingWindow() const { return _loading; }
    Ref<ZdProgressBar> progressBar() const { return _progress; }
    Ref<ZdInfoBubble> bubble(int index) const { return index == 0 ? _bubble : _bubble2; }
    Ref<SamplePlayer> sounds() const { return soundBank; }
    /// Where a card lies in the tray.
    QPointF trayPlace(const Ref<DragItem>& card) const;

private:
    void appInit() override;
    void registerSounds();
    void preloadSounds();
    void onSampleLoaded(double share);
    void setupToolMenu();
    void setupApp();
    void setupLetters();
    void positionLetters();
    void pickupItem(const Ref<DragItem>& card);
    void dropItem(const Ref<DragItem>& card);
    void onFull(const Ref<ObjectContainers>& row);
    void onNotFull(const Ref<ObjectContainers>& row);
    void playBlueLetter(const QJsonValue& group);
    void playSoundForImage();
    void renew();
    void turn(int step);
    void placeHelp();
    void showInfo();
    void hideHelp();
    void sayWord(Duration delay);
    QString wordSound(int page) const;

    QStringList _dubbele, _letters, _imgIDS, _letterIDS;
    std::vector<QString> _words;
    Ref<SamplePlayer> soundBank;
    Ref<MovieClip> _muteToggle;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progress;
    std::vector<Ref<SimpleDraggable>> myLetters;
    std::vector<QPointF> _trayPlaces;
    std::vector<Ref<letterPlaatje::wordContainer>> wordContainers;
    Ref<ZdSimplePageManager> _pageManager, dropManager;
    Ref<Sprite> _pictures, _rows, _cards;
    std::vector<Ref<ZdButton>> _buttons;
    Ref<ZdInfoBubble> _bubble, _bubble2;
    Ref<MovieClip> _checkGoed;
    int _activePage = 0;
    bool _firstTimeWiggled = false;
    bool _built = false;
    bool _destroyed = false;
};

} // namespace vistrel
