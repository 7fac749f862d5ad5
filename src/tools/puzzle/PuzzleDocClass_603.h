#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class BitmapData;
class GetImageModel;
class Puzzle;
class PuzzleMiniMap;
class Sprite;
class ZdButton;
class ZdFlyoutArea;
class ZdImageChooser;
class ZdRadioButton;
class ZdRadioGroup;
class ZdSlideout;

/// The jigsaw puzzle: one of nineteen built-in pictures, or the teacher's own, cut into 4 to 196 square or classic
/// pieces that the class drags together on the board, with the whole picture small in a corner to look at. A puzzle
/// in progress is kept in the lesson.
class PuzzleDocClass_603 final : public ToolAppBase {
public:
    static constexpr int PICTURE_COUNT = 19;
    static constexpr int DEFAULT_PICTURE = 11;
    static constexpr double FIELD_WIDTH = 850;
    static constexpr double FIELD_HEIGHT = 450;
    static constexpr double FIELD_Y = 40;
    static constexpr double THUMB_SIZE = 102;

    /// The media key of built-in picture n, from 1.
    static QString pictureKey(int picture);
    /// min plus the whole part, cut toward zero, of u·(max − min + 1), for u uniform in [0, 1).
    static double randomRange(double min, double max);

    PuzzleDocClass_603();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// Asks before a new puzzle with the marked settings.
    void onNewClick();
    /// Starts one at once.
    void newPuzzle();
    void choosePicture(int picture);

    const Ref<Puzzle>& board() const { return _board; }
    const Ref<PuzzleMiniMap>& miniMap() const { return _miniMap; }
    const Ref<ZdSlideout>& settings() const { return _settings; }
    const Ref<ZdFlyoutArea>& chooser() const { return _chooser; }
    const Ref<ZdImageChooser>& imageChooser() const { return _imageChooser; }
    const std::vector<Ref<ZdRadioButton>>& amountRadios() const { return _amountRadios; }
    const std::vector<Ref<ZdRadioButton>>& typeRadios() const { return _typeRadios; }
    const std::vector<int>& amounts() const { return _amounts; }
    /// The id in the media store of the picture that the tool holds a use of.
    const QString& heldKey() const { return _heldKey; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void buildMenu();
    void buildSettings();
    void buildChooser();
    void openChooser();
    void ask(const QString& name, Callback<void()> onYes);
    void ownPicture();
    bool applyState(const QJsonObject& state);
    /// Logs why a saved puzzle cannot be shown and keeps it for saving; the class gets the default puzzle instead.
    /// Unless its picture is what is missing, which the board tells, a notice on the tool says so.
    void refused(const QString& why, bool pictureMissing = false);
    void request(int amount, unsigned type, bool restoring);
    void imageArrived(const Ref<GetImageModel>& answer, int amount, unsigned type, int stamp, bool restoring);
    void markSettings(int amount, unsigned type);
    void dropBoard();
    /// The saved form of the board, or, while there is none, of the puzzle asked for last.
    QJsonObject currentState() const;

    std::vector<int> _amounts;
    QString _imageKey;
    QString _heldKey;
    /// A use of the teacher's own picture, kept from the chooser until the puzzle's own use replaces it.
    QString _pendingKey;
    /// Counts the picture requests, so that only the answer to the latest builds a board.
    int _stamp = 0;
    /// The amount and type of the latest request.
    int _requestedAmount = 0;
    unsigned _requestedType = 0;
    QJsonObject _received;
    /// What the tool writes while it has no board: the state received, or the last board's.
    std::optional<QJsonObject> _withoutBoard;
    /// The received state is written back unchanged: it was refused, and the teacher has not started a puzzle since.
    bool _keepReceived = false;
    bool _appInitialized = false;
    bool _destroyed = false;

    Ref<Sprite> _field;
    Ref<Puzzle> _board;
    Ref<PuzzleMiniMap> _miniMap;
    Ref<ZdButton> _newButton;
    Ref<ZdButton> _puzzlesButton;
    Ref<ZdButton> _settingsButton;
    Ref<ZdSlideout> _settings;
    Ref<ZdRadioGroup> _amountGroup;
    Ref<ZdRadioGroup> _typeGroup;
    std::vector<Ref<ZdRadioButton>> _amountRadios;
    std::vector<Ref<ZdRadioButton>> _typeRadios;
    Ref<ZdFlyoutArea> _chooser;
    std::vector<Ref<Sprite>> _thumbs;
    bool _scenesShown = false;
    Ref<ZdImageChooser> _imageChooser;
};

} // namespace vistrel
