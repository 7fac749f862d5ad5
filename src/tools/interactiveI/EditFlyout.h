#pragma once

#include "core/util/time/TimerUtils.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonObject>

namespace vistrel {

class AddFlyOut;
class ITabletFullscreenInput;
class ContentBlock;
class ContentManager;
class DragKnob;
class EditableContentBlock;
class InteractiveIDocClass_600;
class Stage;
class ZdAssetPack;
class ZdButton;
class ZdColorChooser;
class ZdInputField;
class ZdLabel;
struct StageScaleEvent;

/// Where the teacher composes the card: its title and colours, its blocks, and its size by the corner knob. It opens
/// beside the info button, never larger than the room there.
class EditFlyout final : public ZdFlyoutArea {
public:
    static constexpr double CARD_WIDTH = 320;
    static constexpr double CARD_HEIGHT = 150;
    static constexpr Rgb CARD_COLOR = 0xD2EFFF;

    EditFlyout(const Weak<InteractiveIDocClass_600>& tool, const Ref<ZdAssetPack>& assets);

    /// The card as the saved state holds it.
    QJsonObject saveState() const;
    void setSaveState(const QJsonObject& save);
    void setOnReady(Callback<void()> callback) { _onReady = std::move(callback); }
    /// Closes, and forgets the opening of a new card that is still to come: a restored card shows only its button.
    void keepClosed();
    /// The press-outside listener.
    void addStageListener();
    void removeStageListener();
    bool stageListenerArmed() const { return _listening; }
    /// The tablets' full-screen text panel for the flyout's fields, which leaves the flyout open.
    const Ref<ITabletFullscreenInput>& tabletInput() const { return _tabletInput; }

    Weak<AddFlyOut> addFlyOut() const { return _addFlyOut; }
    const Ref<ZdButton>& addBtn() const { return _addButton; }
    const Ref<ZdButton>& readyBtn() const { return _readyButton; }
    const Ref<ContentManager>& contentManager() const { return _list; }
    const Ref<DragKnob>& knob() const { return _knob; }
    const Ref<ContentBlock>& buttonBlock() const { return _buttonBlock; }
    const Ref<ZdInputField>& titleField() const { return _titleField; }
    const Ref<ZdColorChooser>& titleColorChooser() const { return _titleColor; }
    const Ref<ZdColorChooser>& cardColorChooser() const { return _cardColor; }
    Rgb cardColor() const;

    /// Adds a new block, making the list if there is none.
    void addContent(const Ref<EditableContentBlock>& block);
    void setVisible(bool on) override;
    void setAttachToRectangle(const QRectF& rectangle) override;
    void destroy() override;

private:
    void firstOnStage();
    void openOnceSeen();
    void checkRoom();
    void keepOnPage();
    void layOut();
    void reanchor();
    void anchorToButton();
    void scheduleReanchor(int repeat, Duration interval);
    void makeList(QSizeF knobSize);
    void placeList(int mode);
    double listTop() const;
    /// The height of the form: the card's, or more where the list needs it.
    double formHeight() const;
    void addPressed();
    void stageScaled(StageScaleEvent& event);
    void pressedOnStage(MouseEvent& event);
    bool isInside(const Ref<DisplayObject>& target) const;
    Ref<Stage> mainStage() const;

    Weak<InteractiveIDocClass_600> _tool;
    Weak<ZdAssetPack> _assets;
    Ref<Sprite> _body = make<Sprite>();
    Ref<Sprite> _flyoutLayer = make<Sprite>();
    Ref<DragKnob> _knob;
    Ref<ContentBlock> _titleBlock;
    Ref<ZdInputField> _titleField;
    Ref<ITabletFullscreenInput> _tabletInput;
    Ref<ZdColorChooser> _titleColor;
    Ref<ZdColorChooser> _cardColor;
    Ref<ZdLabel> _cardColorLabel;
    Ref<ContentBlock> _buttonBlock;
    Ref<ZdButton> _addButton;
    Ref<ZdButton> _readyButton;
    Ref<AddFlyOut> _addFlyOut;
    Ref<ContentManager> _list;
    Weak<Stage> _stage;
    Weak<Stage> _listenedStage;
    Callback<void()> _onReady;
    std::vector<TimerUtils::Id> _pending;
    bool _listening = false;
    bool _destroyed = false;
};

} // namespace vistrel
