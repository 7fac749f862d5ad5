#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/HangMan/rules/HangManGame.h"

namespace vistrel {

class MouseEvent;
class SamplePlayer;
class TextField;
class XRow;
class ZdButton;
class ZdInfoDialog;
class ZdProgressBar;

/// The pictures, sounds and measures in which the two word-guessing games differ.
struct HangManLook {
    int limit = 6;
    QString background = QStringLiteral("HangMan_HangManBackground");
    QString growing = QStringLiteral("HangMan_BoomAnim");
    QPointF growingAt{540.85, 60.4};
    QString board = QStringLiteral("HangMan_MessageBoardClip");
    QString button = QStringLiteral("HangMan_buttonLetter");
    QString tile = QStringLiteral("HangMan_Tile");
    double tileSpacing = 37;
    QString goodSound = QStringLiteral("hohohojingles.mp3");
    QString wrongSound = QStringLiteral("glass.mp3");
    double titleSize = 20;
    double titleX = 72;
    double clueWidth = 490;
    double buttonsTop = 390;

    static HangManLook valentine();
};

/// Guess a word letter by letter before the picture has run through its steps: every wrong letter takes an apple from
/// the tree, or a heart from the Valentine's heart.
class HangManDocClass_545 final : public ToolAppBase {
public:
    explicit HangManDocClass_545(const HangManLook& look = {});

    void setUp();
    void processAnswer(const QString& letter);
    void RestartGame() { setUp(); }

    const HangManGame& game() const { return _game; }
    /// The clue line as shown: the "hintLabel" text and the clue.
    QString CurrentClue;

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void appInit() override;
    void preloadSounds();
    void progress(double share);
    void buildBoard();
    void setupMenu();
    void letterPressed(int button, MouseEvent& event);
    void showTiles();
    void popBoard(int frame);
    void colourFound();

    HangManLook _look;
    HangManGame _game{{}, 6};
    bool _appInitialized = false;
    bool _built = false;
    Ref<SamplePlayer> _sounds;
    Ref<ZdInfoDialog> _loading;
    Ref<ZdProgressBar> _progressBar;
    Ref<TextField> _title;
    Ref<TextField> _clue;
    Ref<Sprite> _tileRow;
    std::vector<Ref<MovieClip>> TileArray;
    Ref<MovieClip> _growing;
    Ref<MovieClip> _board;
    std::vector<Ref<MovieClip>> _buttons;
    Ref<XRow> _buttonRow;
    Ref<ZdButton> _restartButton;
};

} // namespace vistrel
