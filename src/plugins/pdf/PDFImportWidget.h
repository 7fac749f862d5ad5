/*
 * Declares the window that shows an import and the state behind its page grid. It owns the
 * PDFImportLogic, which points back at it without owning it, so the window has to destroy the
 * logic when it goes. Calls from the logic change pages and progress, while the user's choice
 * flows back through selectedThumbs() and openInCurrentPresentation().
 */
#pragma once

#include "platform/display/Sprite.h"

#include <QJsonArray>

namespace vistrel {
class IPluginInterface;
class LanguageObject;
class MovieClip;
class Stage;
class ZdButton;
class ZdCheckbox;
class ZdLabelSizeColor;
class ZdList;
class ZdListScroll;
class ZdMaskArea;
class ZdProgressBar;
class ZdSimplePageManagerSlide;
} // namespace vistrel

namespace vistrel::pdf {

class PDFImport;
class PDFImportLogic;

/// The import window: one heading over six pages that slide in, from the choice of a file to the error notice.
class PDFImportWidget final : public Sprite {
public:
    static constexpr QSizeF SIZE{434, 380};

    // The stage is accepted but not used.
    PDFImportWidget(const Ref<Stage>& stage, PDFImport& plugin, const Ref<IPluginInterface>& host);
    ~PDFImportWidget() override;

    Ref<DisplayObject> widget() { return Ref<DisplayObject>(this); }
    /// "_pageSelectFile", "_pageUploadFile", "_pageSelectPages", "_pageDocumentWordtOpgeslagen",
    /// "_pageDocumentToBig", "_pageError", or "annuleren", which cancels.
    void goToPage(const QString& name);
    void showProgressBar();
    void showProgressAnimation();
    void hideAllProgressIndicators();
    void uploadComplete();
    void showThumnailSelect(const QJsonArray& thumbnails);
    void addExtraThumbs(const QJsonArray& thumbnails);
    // Page numbers counted from 0, in ascending order; empty until a tile is touched and again
    // after the grid is cleared.
    const std::vector<int>& selectedThumbs() const { return _selectedThumbs; }
    const Ref<ZdProgressBar>& progressBar() const { return _progressBar; }
    const Ref<ZdCheckbox>& openInCurrentPresentation() const { return _openInCurrent; }
    void activateListeners(bool on);
    void destroy() override;

    // What tests and the host look at.
    const Ref<PDFImportLogic>& logic() const { return _logic; }
    // Index from 0 to 5 in the order the pages were built, or -1 when there is no page manager.
    int activePage() const;
    // Gives an empty reference when the grid does not exist, so check it before use.
    const Ref<ZdList>& grid() const;
    const Ref<ZdButton>& openSelectedButton() const { return _openSelected; }
    // The heading of the upload page, which changes once the bytes are sent, and not the fixed
    // heading at the top of the window.
    const Ref<ZdLabelSizeColor>& heading() const { return _uploadHeading; }
    const Ref<MovieClip>& loadingClip() const { return _loadingClip; }

private:
    Ref<Sprite> addPage();
    // The position is measured from the top of the page, which itself lies below the window's
    // heading.
    Ref<ZdLabelSizeColor> addSubHeading(Sprite& page, const QString& key, double y = 0);
    Ref<ZdLabelSizeColor> addComment(Sprite& page, const QString& text, double y);
    Ref<ZdButton> addButton(Sprite& page, const QString& key, double width, QPointF position,
                            const Callback<void()>& onClick);
    void buildPages();
    void tileTouched();
    void showPage(int index);
    void clearChoice();
    QString text(const QString& key) const;

    Ref<IPluginInterface> _host;
    Ref<LanguageObject> _texts;
    Ref<PDFImportLogic> _logic;
    Ref<ZdSimplePageManagerSlide> _pageManager;
    // Created before the constructor's body runs, so the mask and the pages can use it there.
    Ref<Sprite> _pageArea = addChild(make<Sprite>());
    Ref<ZdMaskArea> _mask;
    std::vector<Ref<Sprite>> _pages;
    // Runs parallel to _tilePictures: the same index in both is the same page, and an empty
    // picture means none has come yet.
    std::vector<QString> _tileTitles;
    std::vector<QString> _tilePictures;
    std::vector<int> _selectedThumbs;
    Ref<ZdLabelSizeColor> _uploadHeading;
    Ref<ZdLabelSizeColor> _selectHeading;
    Ref<ZdLabelSizeColor> _errorComment;
    Ref<ZdProgressBar> _progressBar;
    Ref<MovieClip> _uploadAnimation;
    Ref<MovieClip> _loadingClip;
    Ref<ZdButton> _uploadCancel;
    Ref<ZdButton> _openAll;
    Ref<ZdButton> _openSelected;
    Ref<ZdListScroll> _gridScroll;
    Ref<ZdCheckbox> _openInCurrent;
    // Also read by the grid's load-more callback, which asks for nothing while this is false.
    bool _listening = false;
};

} // namespace vistrel::pdf
