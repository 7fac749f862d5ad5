#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;

/// Picks a letter at random like a one-reel slot machine: a column of letters spins behind a window and stops on
/// one of those that the teacher has left on.
class LetterKiezerDocClass_508 final : public ToolAppBase {
public:
    static constexpr double LETTER_HEIGHT = 210;

    LetterKiezerDocClass_508();

    QRectF getFixedBounds() const override { return {0, 0, 435, 335}; }
    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    /// The flags of a saved state, as the document holds them.
    static QString stateText(const std::vector<bool>& visible);
    const QStringList& letters() const { return _letters; }
    std::vector<bool> visibleLetters() const;
    Ref<YColumn> letterColumn() const { return column; }
    Ref<MovieClip> playButton() const { return _playButton; }
    Ref<ZdFlyoutArea> flyout() const { return _flyout; }
    Ref<ZdCheckbox> letterBox(int index) const { return _checkBoxArray.at(std::size_t(index)); }
    bool animating() const { return _animating; }
    /// The letter in the window, or empty between letters.
    QString shownLetter() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void setupToolMenu();
    void createLetters();
    void setLetterVisible(int index);
    void setAllLetterVisibility(bool on);
    void emptyColumn();
    void playClicked();
    void playPressed(MouseEvent& event);
    void playOver(MouseEvent& event);
    void playOut(MouseEvent& event);

    QStringList _letters;
    QStringList _visibleOnStart;
    Ref<MovieClip> _content, _playButton;
    Ref<YColumn> column;
    std::vector<Ref<MovieClip>> _letterClips;
    std::vector<Ref<ZdCheckbox>> _checkBoxArray;
    Ref<XRow> _row;
    Ref<ZdButton> _settings;
    Ref<ZdFlyoutArea> _flyout;
    bool _animating = false;
};

} // namespace vistrel
