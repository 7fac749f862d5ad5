#pragma once

#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonObject>

namespace vistrel {

class ContentManager;
class InterActiveIButton;
class Stage;
class TextField;
class ZdAssetPack;
class ZdButton;

/// The card that a press on the button opens in show mode: the title in its colour, the blocks on the card's colour,
/// and a settings button that leads back to editing.
class ShowFlyOut final : public ZdFlyoutArea {
public:
    static constexpr double TITLE_ROW = 35;

    ShowFlyOut(const Ref<InterActiveIButton>& button, const Ref<ZdAssetPack>& assets);

    /// Lays the card out for a saved card.
    void setSaveState(const QJsonObject& save);
    /// Shows the list on the card, in show form.
    void setContentManager(const Ref<ContentManager>& list);
    void setOnEdit(Callback<void()> callback) { _onEdit = std::move(callback); }
    const Ref<TextField>& title() const { return _title; }
    const Ref<ZdButton>& settingsBtn() const { return _settings; }
    const Ref<Sprite>& card() const { return _card; }

    void setVisible(bool on) override;
    void destroy() override;

private:
    void anchorToButton();
    void layOut(const QSizeF& shown);
    void fitOnPage(const QRectF& button, const Ref<Stage>& onStage);
    void cutToRoom(const QRectF& button, const QRectF& room, const Ref<Stage>& onStage);
    Ref<Stage> mainStage() const;

    Weak<InterActiveIButton> _button;
    Weak<ZdAssetPack> _assets;
    Ref<Sprite> _card = make<Sprite>();
    Ref<TextField> _title;
    Ref<ZdButton> _settings;
    Weak<ContentManager> _list;
    Weak<Stage> _listenedStage;
    Callback<void()> _onEdit;
    QJsonObject _save;
    /// The saved size, and the size shown, which is less where the saved card would not fit on the screen.
    QSizeF _size{320, 150};
    QSizeF _shown{320, 150};
    bool _destroyed = false;
};

} // namespace vistrel
