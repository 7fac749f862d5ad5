#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class AssetLibraryLoader;
class Element;
class IVideoBridge;
class MouseEvent;
class TextField;
class XRow;
class ZdWindowPanel;
class ZdYoutubeLoader;

/// The properties and the video of one element, over the periodic table. Two tabs at its left edge choose the page: the
/// element's tile the properties, the film icon the video. The tool grows it out of the pressed cell and adds the
/// video page once it has grown; closing shrinks it back into the cell and tells the tool.
class InfoWindow final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr QPointF PANEL_PLACE{84, 26};
    static constexpr QSizeF PANEL_SIZE{688, 395};

    InfoWindow(Callback<void()> onClose, const Ref<LanguageObject>& lang, const Ref<AssetLibraryLoader>& library,
               const Ref<IVideoBridge>& videos);

    /// Where the window grows from and shrinks into: by the cell's column and its place in it.
    static QPointF origin(const Element& element);

    void setupInfoWindow(const Ref<Element>& element);
    void addYoutubePage();

    /// 1 the properties, 2 the video.
    int pageNr() const { return _pageNr; }
    const Ref<Element>& selectedElement() const { return _element; }
    const Ref<ZdWindowPanel>& panel() const { return _panel; }
    /// The tabs, "0" for the properties and "1" for the video.
    const std::vector<Ref<Sprite>>& tabs() const { return _tabs; }
    const std::vector<Ref<Sprite>>& pages() const { return _pages; }
    const Ref<TextField>& nameLabel() const { return _labelName; }
    const Ref<TextField>& subTitle() const { return _subTitle; }
    const Ref<ZdYoutubeLoader>& video() const { return _youtube; }

    void destroy() override;

private:
    void addTab(int index, const QRectF& box, const Ref<DisplayObject>& content);
    void drawTab(const Ref<Sprite>& tab, bool active) const;
    void addTitle();
    void addFrame();
    Ref<Sprite> buildProperties();
    void onButtonClicked(MouseEvent& event);
    void showPageInfo(int page);
    void setPageTitle(int page);
    void pageFadedOut(const Ref<Sprite>& faded);
    void pageFadedIn();
    void onInfoClose();
    void onWindowClosed();

    Callback<void()> _onClose;
    Ref<LanguageObject> _lang;
    Weak<AssetLibraryLoader> _library;
    Weak<IVideoBridge> _videos;
    Ref<Element> _element;
    int _pageNr = 1;
    std::vector<Ref<Sprite>> _pages;
    std::vector<Ref<Sprite>> _tabs;
    Ref<ZdWindowPanel> _panel;
    Ref<TextField> _labelName;
    Ref<TextField> _subTitle;
    Ref<XRow> _titleRow;
    Ref<Sprite> _leftColumn;
    Ref<Sprite> _rightColumn;
    Ref<ZdYoutubeLoader> _youtube;
};

} // namespace vistrel
