#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/display/Sprite.h"
#include "plugins/vistrelLoadSave/logic/DataController.h"

namespace vistrel {

class BitmapData;
class SoundObject;
class TextField;
class ZdButton;

/// One entry of a folder, as a tile or as a row. It is made for one record and one form.
class BrowserItemBase : public Sprite, public IMouseInputControlable {
public:
    static constexpr QSizeF TILE{190, 140};
    static constexpr double ROW_HEIGHT = 31;
    /// Where the columns of a row start.
    static constexpr double TITLE_COLUMN = 45, DATE_COLUMN = 405, RATING_COLUMN = 525;

    struct Form {
        /// Its place in the folder, which shades a row.
        int index = 0;
        bool isRow = false;
        /// Narrower, and without controls.
        bool compact = false;
        Callback<void(const Ref<BrowserItemBase>&)> onClicked;
    };

    const Ref<IItemModel>& model() const { return _model; }
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    void doOver() override { draw(_selected || !_pointerOnButton); }
    void doOut() override { draw(_selected); }
    void doDown() override {}
    void doUp() override {}

protected:
    BrowserItemBase(const Ref<IItemModel>& model, const Form& form);

    const Form& form() const { return _form; }
    QSizeF size() const;
    /// Holds what takes no input.
    Sprite& decor() const { return *_decor; }
    Ref<TextField> addTitle(double widthOnTile);

private:
    void draw(bool lit);

    Ref<IItemModel> _model;
    Form _form;
    Ref<Sprite> _decor = addChild(make<Sprite>());
    bool _selected = false;
    bool _pointerOnButton = false;
};

class BrowserFolderItem final : public BrowserItemBase {
public:
    using OnSettings = Callback<void(const Ref<BrowserFolderItem>&)>;

    BrowserFolderItem(const Ref<FolderModel>& folder, const Form& form, const OnSettings& onSettings);

    /// Empty for a folder that the user may not change.
    const Ref<ZdButton>& btnSettings() const { return _settings; }

private:
    Ref<ZdButton> _settings;
};

class BrowserFileItem final : public BrowserItemBase {
public:
    struct Actions {
        Weak<DataController> data;
        Callback<void(const Ref<FileModel>&)> onInfo;
        /// A row asks to have its thumbnail shown beside that button.
        Callback<void(const Ref<Sprite>& thumbnail, const Ref<ZdButton>& button)> onPreview;
    };

    BrowserFileItem(const Ref<FileModel>& file, const Form& form, const Actions& actions);

    const Ref<FileModel>& file() const { return _file; }
    void showThumbnail(const Ref<BitmapData>& pixels);
    /// Also one that has been asked for and has not started yet.
    void stopSound();
    void destroy() override;

    /// "01:01"; never less than a second.
    static QString lengthText(double milliseconds);

private:
    void addControls();
    void toggleFavorite();
    void toggleSound();
    void soundOpened(const FileServiceReply& reply);
    void showSoundState();

    Ref<FileModel> _file;
    Actions _actions;
    Ref<Sprite> _thumbnail = make<Sprite>();
    Ref<ZdButton> _favorite, _preview, _play;
    Ref<TextField> _length;
    Ref<SoundObject> _sound;
    bool _awaitsSound = false;
};

} // namespace vistrel
