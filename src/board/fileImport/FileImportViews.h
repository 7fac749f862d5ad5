#pragma once

#include "board/fileImport/FileImportLogic.h"
#include "platform/display/Sprite.h"
#include "widgets/ui/alerts/ZdAlertOptionsModel.h"

#include <QJsonArray>

// The three views of an import. They only show things, and report what the user chooses.
namespace vistrel {

class IIconsIntFace;
class ZdButton;
class ZdList;
class ZdProgressBarSimple;
class ZdRadioGroup;

/// A white box of a fixed size.
class FileImportView : public Sprite {
public:
    QSizeF size() const { return _size; }
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    void destroy() override;

protected:
    explicit FileImportView(QSizeF size);
    /// Adds to the row of buttons along the bottom.
    Ref<ZdButton> addButton(const QString& label, double leastWidth, const Callback<void()>& onClick);

private:
    QSizeF _size;
    double _nextButtonX;
};

/// Asks where the pages are to go, and starts the choice of a file.
class FileImportWelcomeView final : public FileImportView {
public:
    FileImportWelcomeView(IIconsIntFace& icons, ImportTarget preselected, const Callback<void(ImportTarget)>& onChoice);
    ~FileImportWelcomeView() override;

private:
    Ref<ZdRadioGroup> _options;
};

/// Shows how far the import is, or how it has ended.
class FileImportLoadingView final : public FileImportView {
public:
    enum class Mode { Busy, Progress, Error, Success };

    /// "\n" in the title, written out, breaks the line.
    FileImportLoadingView(const Ref<IIconsIntFace>& icons, Mode mode, QString title, const ZdAlertButtonModel& button);
    ~FileImportLoadingView() override;

    void addSecondButton(const ZdAlertButtonModel& button, const Ref<DisplayObject>& iconAtRight);
    /// From 0 to 1.
    void updateProgress(double share);

private:
    Ref<ZdProgressBarSimple> _bar;
};

/// The pages of the converted file, to import all or some of.
class FileImportPageSelectionView final : public FileImportView {
public:
    struct Options {
        Ref<IIconsIntFace> icons;
        /// Each with its "page", from 0, and a picture as Base64 "data". Pages without one show a busy icon.
        QJsonArray thumbnails;
        int pageCount = 0;
        /// Gets the chosen pages; none for all.
        Callback<void(std::vector<int>)> onImport;
        Callback<void()> onCancel;
    };

    explicit FileImportPageSelectionView(const Options& options);
    ~FileImportPageSelectionView() override;

private:
    Ref<ZdList> _tiles;
    Ref<ZdButton> _openSelected;
};

} // namespace vistrel
