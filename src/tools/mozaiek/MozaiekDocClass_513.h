#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/mozaiek/rules/MozaiekState.h"

namespace vistrel {

class Mp3Player;
class PointerDrag;
class ZdLabelH2;
class XRow;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdList;
class ZdRadioButton;
class paintBitmap;

/// The mirror mosaic: an example picture of coloured dots on the left, and an empty grid of the same size on the
/// right that the pupil paints, dot by dot, from the picture's palette until both are alike. A curtain pulled down by
/// its handle covers the upper rows of both grids.
class MozaiekDocClass_513 final : public ToolAppBase {
public:
    MozaiekDocClass_513();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    int activeImageNumber() const { return _activeImageNumber; }
    int imageType() const { return int(_imageData->front().size()); }
    double curtainPosition() const { return _curtainHeight; }
    const Ref<paintBitmap>& example() const { return _myExample; }
    const Ref<paintBitmap>& painting() const { return _myPaint; }
    /// The sound that the last check played.
    QString lastSound() const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMenu();
    void buildSettings();
    void buildContent();
    void pickImage(int number = 0);
    void previous();
    void next();
    void setNiveau(int level);
    void setCheckboxes(int level);
    void setGridVisible();
    void onColorSelected(int index, const QString& text);
    void opnieuwClicked();
    void checkImage();
    void drawCurtain(double height);
    void handlePressed(MouseEvent& event);
    void handleMoved();
    void handleReleased();
    void layoutMenu();
    void apply(const MozaiekState& state);

    const std::vector<MozaiekPicture>* _imageData = &MozaiekPictures::set(10);
    int _activeImageNumber = 0;
    bool _gridVisible = true;
    double _curtainHeight = MozaiekState::CURTAIN_MIN;
    bool _appInitialized = false;
    bool _listening = false;
    Ref<paintBitmap> _myExample;
    Ref<paintBitmap> _myPaint;
    std::array<Ref<MovieClip>, 2> _numbers;
    Ref<Sprite> _gordijn;
    Ref<MovieClip> _myHandvat;
    Ref<PointerDrag> _handleDrag;
    Ref<Mp3Player> _audioPlayer;
    Ref<ZdLabelH2> _description;
    Ref<XRow> _menuRow;
    Ref<ZdButton> _opnieuwButton;
    Ref<ZdButton> _controleerButton;
    Ref<ZdList> _colorList;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _settingsFlyout;
    Ref<ZdCheckbox> _numbersBox;
    Ref<ZdRadioButton> _level16;
    Ref<ZdRadioButton> _level10;
    Ref<ZdButton> _previousButton;
    Ref<ZdButton> _nextButton;
};

} // namespace vistrel
