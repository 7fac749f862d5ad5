#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/library/MovieClip.h"
#include "tools/mindmap/models/MindMapTree.h"

namespace vistrel {

class IIconsIntFace;
class AssetLibraryLoader;
class Bitmap;
class BitmapData;
class TextField;
class ZdButton;
class ZdLoadingIcon;

namespace mindmap {

class MindMapStyleManager;

/// One card of the map: its text, the fold button and the line to its parent, drawn from the node's record. The tree
/// and its rules live in the core's MindMapTree; this view only shows a node and reports what was done to it.
class MindNodeView final : public Sprite {
public:
    static constexpr double MARGIN = 15;
    /// A card grows with its text up to this width, then wraps its lines, and up to this height, past which its text
    /// is cut (the whole text is kept, saved and edited): a long text stays a card on the tool, not a band across the
    /// page.
    static constexpr double MAX_TEXT_WIDTH = 400;
    static constexpr double MAX_TEXT_HEIGHT = 300;

    struct Hooks {
        Callback<void(int id, MouseEvent&)> onPress;
        Callback<void(int id)> onFold;
        Callback<void(int id)> onTextChanged;
        Callback<void(int id, KeyboardEvent&)> onKey;
        Callback<void(int id)> onLink;
        Callback<void(int id)> onSound;
        /// A press on the picture, which shows it large.
        Callback<void(int id)> onPicture;
    };

    /// What the picture area shows: a thumbnail 50 high (a video's darkened under a play mark) or a built-in icon.
    struct Picture {
        Ref<BitmapData> pixels;
        bool video = false;
        Ref<MovieClip> icon;
    };

    /// The fold button comes from the library's "mindmap_collapseIcon", made once the card has children: most cards
    /// of a large map never have any.
    MindNodeView(int id, Ref<AssetLibraryLoader> assets, Hooks hooks);

    int id() const { return _id; }
    Ref<TextField> textField() const { return _text; }
    Ref<Shape> line() const { return _line; }
    Ref<Sprite> card() const { return _card; }
    Ref<MovieClip> collapseIcon() const { return _collapse; }
    bool editing() const { return _editing; }

    /// Draws the node as its record says and stores the card's size in it.
    void render(Node& node, const MindMapStyleManager& styles, Layout layout);
    void drawLine(const Node& node, const Node* parent, const MindMapStyleManager& styles, Layout layout);
    void setEditable(bool on);
    void showPicture(const Picture& picture, const Ref<DisplayObject>& playIcon);
    /// The busy mark in the picture area while a picture is on its way; a picture shown ends it.
    void showLoading(bool on, const Ref<IIconsIntFace>& icons);
    bool loading() const;
    /// The link and sound buttons, made on first use.
    void showButtons(bool link, bool sound, const IIconsIntFace& icons);
    void setSoundPlaying(bool playing, IIconsIntFace& icons);
    Ref<Sprite> pictureArea() const { return _picture; }
    /// The thumbnail's pixels, or the built-in icon, that the picture area shows.
    Ref<BitmapData> thumbPixels() const;
    Ref<MovieClip> icon() const { return _icon; }
    Ref<ZdButton> linkButton() const { return _linkButton; }
    Ref<ZdButton> soundButton() const { return _soundButton; }
    /// The face that the text shows for the node's font name.
    static QString faceFor(const QString& fontName);
    /// The font name that a saved map keeps: a font that this computer does not have shows in its substitute but
    /// keeps its own name, so that a lesson is not rewritten by the computer that opened it.
    static QString savedFontName(const QString& fontName);
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void changed(Event& event);
    void keyDown(KeyboardEvent& event);
    void makeCollapseIcon();
    void fitText();

    int _id;
    Hooks _hooks;
    Ref<AssetLibraryLoader> _assets;
    Ref<Sprite> _card = addChild(make<Sprite>());
    Ref<MovieClip> _collapse;
    Ref<Sprite> _picture = addChild(make<Sprite>());
    Ref<TextField> _text;
    Ref<ZdButton> _linkButton, _soundButton;
    Ref<ZdLoadingIcon> _loading;
    Ref<Bitmap> _thumb;
    Ref<MovieClip> _icon;
    Ref<Shape> _line = make<Shape>();
    bool _editing = false;
    Looks _shownLooks;
    bool _looksShown = false;
    QString _fittedText;
};

} // namespace mindmap
} // namespace vistrel
