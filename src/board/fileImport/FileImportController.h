#pragma once

#include "board/fileImport/FileImportLogic.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"

#include <QJsonArray>
#include <QRectF>

namespace vistrel {

class DisplayObjectContainer;
class FileImportView;
class ZdFlyoutArea;

/// The flyout in which a PDF, an office document or a whiteboard file becomes pages. Closing it only hides it: an
/// import goes on behind.
class FileImportController final : public IContainsLanguage, public IResettable {
public:
    /// Pointing at a rectangle, or standing at its corner.
    enum class ShowType { Flyout, Floating };
    enum class State { Uploading, Converting, Generating, UploadError, ProcessingError, SavedInLibrary };

    explicit FileImportController(Vistrel& mainApp);
    ~FileImportController() override;

    void showImportScreen(ShowType type, const Ref<DisplayObjectContainer>& parent, const QRectF& location,
                          bool selectMyDocuments = false);
    /// Gives the import up, and returns to the first view.
    void cancelImport();
    void close();

    // For the logic.
    void showLoadingView(State state);
    void updateUploadProgress(double share);
    /// Also brings a closed flyout back.
    void showPageSelection(const QJsonArray& thumbnails, int pageCount);

    void resetLanguage() override;
    /// At logout: one user's file must not reach the next.
    void reset() override { close(); }

private:
    void build();
    void showWelcome();
    void showView(const Ref<FileImportView>& view);
    void openLibrary();

    Vistrel& _mainApp;
    Ref<FileImportLogic> _logic;
    Ref<ZdFlyoutArea> _flyout;
    Ref<FileImportView> _view;
    ImportTarget _preselected = ImportTarget::CurrentDocument;
};

} // namespace vistrel
