#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/pictolezen/PictoImagesModel.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

class Bitmap;
class BitmapData;
class Event;
class GetImageModel;
class MouseEvent;
class PictoImagesModel;
class TextField;
class WordSplitter;
class XRow;
class ZdButton;
class ZdEnlargeItemImageVideo;
class ZdFlyoutArea;
class ZdInputField;
class ZdRadioGroup;
class ZdThrowScroll;
class ZdWebImageList;
class ZdWindowPanel;

/// Picture reading. The teacher types a text and gives single words a picture found by the image search; the class
/// then reads the text with those words coloured, underlined with their picture a tap away, or replaced by their
/// pictures. The settings panel below the text holds the search and the text size.
class PictolezenDocClass_528 final : public ToolAppBase {
public:
    enum Mode { PICTOTYPEMODE = 0, PICTOTEXTMODE = 1, PICTOIMAGEMODE = 2, PICTOCHOOSEIMAGEMODE = 3 };
    static constexpr double VERSION = 1.1;
    static constexpr std::array<double, 4> FONT_SIZES{20, 30, 40, 50};

    PictolezenDocClass_528();

    /// The key of a word in the picture store.
    static QString formatString(const QString& text);
    /// Colours every word of the text that has a picture.
    void showTypeMode();
    void changeMode(int mode, bool opnieuwClicked = false);
    /// Selects the word around that character of the text and searches pictures of it; -1 selects nothing.
    void selectWordAround(int charIndex);

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    int activeMode() const { return _activeMode; }
    double fontSize() const { return _fontSizeCurrent; }
    const QString& selectedWord() const { return _selectedWord; }
    Ref<TextField> textField() const { return _textField; }
    Ref<PictoImagesModel> images() const { return _images; }
    Ref<ZdInputField> searchBox() const { return _searchBox; }
    Ref<ZdWebImageList> pictureStrip() const { return _strip; }
    Ref<ZdFlyoutArea> previewFlyout() const { return _previewFlyout; }
    Ref<ZdFlyoutArea> fontFlyout() const { return _fontFlyout; }
    Ref<Sprite> settingsPanel() const { return _settings; }
    Ref<Sprite> pictureLayer() const { return _pictureLayer; }
    Ref<WordSplitter> wordView() const { return _wordView; }
    Ref<ZdWindowPanel> loadingWindow() const { return _loadingWindow; }
    Ref<ZdButton> modeButton(int mode) const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    // The text and its modes.
    void buildMenuBar();
    void buildView();
    void buildTextBox();
    void drawTextBox(bool withSettings);
    void applyTextFormat();
    void textEdited(Event& event);
    void textFocused();
    void textBoxPressed(MouseEvent& event);
    void showTextMode();
    void showImageMode();
    void splitWords();
    void removeWordView();
    void placePicture(const Ref<TextField>& word, const Ref<BitmapData>& picture, int view);
    void contentClicked(MouseEvent& event);
    void showEnlarged(const Ref<DisplayObject>& from, const Ref<BitmapData>& picture, const QString& key);
    void startAgain();
    void loadSavedMode(int mode);
    void applyNewForm(const QJsonObject& state);
    void applyOldForm(const QJsonObject& state);
    void oldPictureArrived(pictolezen::PictoImage entry, int expected);
    QJsonObject oldForm() const;

    // The settings panel.
    void buildSettings();
    void buildFontMenu();
    void buildPreview();
    void checkCharacterOnMousePos(MouseEvent& event);
    void resetTextStyle();
    void inputChanged();
    void textPreset(int preset);
    void onSelect(int index, const QString& text);
    void onThumbImageLoad(const Ref<Bitmap>& image, double pointerX, const QString& url, int request);
    void replaceWord();
    void loadFullImage(const QString& url, const QString& selectedWord);
    void onFullImageLoad(const Ref<GetImageModel>& data, const QString& word);
    void onFullImageLoadError(const Ref<GetImageModel>& imageModel);
    void changedFontSize();
    void selectFontSize(int index);
    void showFontMenu();
    void showSettings();
    void hideSettings();
    void hideFlyouts();
    void setupModalWindow(const QString& modalText);
    void closeModalWindow();
    void scrollToTop();

    bool tablet() const;

    // Menu bar.
    Ref<XRow> _row;
    Ref<ZdButton> _typeButton, _chooseButton, _imageButton, _textButton, _againButton;

    // Text box.
    Ref<Sprite> _textBox;
    Ref<Sprite> _content;
    Ref<TextField> _textField;
    Ref<Sprite> _pictureLayer;
    Ref<ZdThrowScroll> _scroll;
    Ref<WordSplitter> _wordView;
    /// Counts the word views, so that a picture that arrives for an older one is dropped.
    int _wordViewCount = 0;

    // Settings panel.
    Ref<Sprite> _settings;
    Ref<ZdWebImageList> _strip;
    Ref<ZdInputField> _searchBox;
    Ref<ZdButton> _fontButton;
    std::array<Ref<ZdButton>, 3> _presets;
    Ref<ZdFlyoutArea> _fontFlyout;
    Ref<Sprite> _fontMenu;
    Ref<ZdRadioGroup> _fontGroup;
    Ref<ZdFlyoutArea> _previewFlyout;
    Ref<Sprite> _preview;
    Ref<Bitmap> _previewPicture;
    Ref<ZdButton> _chooseImage;
    Ref<ZdWindowPanel> _loadingWindow;
    Ref<ZdEnlargeItemImageVideo> _enlarge;

    Ref<PictoImagesModel> _images;

    int _activeMode = -1;
    int _loadedActiveMode = 0;
    bool _loadedDeprecatedSaveState = false;
    double _fontSizeCurrent = 30;
    QString _selectedWord;
    int _selectedBegin = -1;
    int _selectedEnd = -1;
    QString _imageType = QStringLiteral("clipart");
    QString _imageUrl;
    double _previewX = 0;
    double _pickedX = 0;
    /// Only the thumbnail of the tile picked last shows.
    int _latestPick = 0;
    QJsonObject _loadedStateData;
    /// Counts the states applied and the restarts, so that the pictures of an older one are dropped.
    int _stateLoad = 0;
};

} // namespace vistrel
