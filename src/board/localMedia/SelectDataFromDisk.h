#pragma once

#include "core/interfaces/media/IDataUploader.h"

#include <QImage>

namespace vistrel {

class SelectMediaModel;
class Vistrel;

/// Brings one file of this device into the program, in all variants. A picture or sound goes into the media store
/// under a new key, which the requester gets at once, and the file itself is then uploaded. An import is only uploaded.
class SelectDataFromDisk final : public virtual Object {
public:
    /// The largest picture that the program holds.
    static constexpr QSize PICTURE_BOX{1920, 1080};

    struct Selection {
        /// Gets the media key or, with `returnOnSelected`, the path.
        Callback<void(const QString&)> onLoaded;
        LocalDataTypes kind = LocalDataTypes::IMAGE;
        /// Hears of a cancelled dialog, and of a file that cannot be used.
        Ref<SelectMediaModel> model;
        /// The chosen file is left untouched.
        bool returnOnSelected = false;
        /// The file is the program's own, such as a screenshot, and is deleted once it has been read.
        bool temporary = false;
    };

    explicit SelectDataFromDisk(Vistrel& mainApp) : _mainApp(mainApp) {}

    void openFileDialog(const Selection& selection);
    /// For a file that is chosen already: one that was dropped, or a screenshot.
    void takeFile(const QString& path, const Selection& selection);
    /// For a picture that the program made, such as a photo or a screenshot: written as a PNG named after `name` and
    /// the time into the cache folder and taken as a temporary file. A file that cannot be written is said, and nothing
    /// comes.
    void takeMadePicture(const QImage& picture, const QString& name, const Selection& selection);
    /// Nothing comes of the selections that are open.
    void cancelSelection() { ++_round; }

    /// Reads a file without holding up the window. The bytes are empty if it is unreadable or too large.
    static void read(const QString& path, const Callback<void(const LocalFile&)>& onRead);

private:
    void takePicture(const LocalFile& file, const Selection& selection);
    void takeSound(const LocalFile& file, const Selection& selection);
    void deliver(const LocalFile& file, const QString& key, const Selection& selection);
    void refuse(const LocalFile& file, const Selection& selection);

    Vistrel& _mainApp;
    /// Counts the calls of cancelSelection().
    int _round = 0;
};

} // namespace vistrel
