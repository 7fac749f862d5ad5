#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>

namespace vistrel {

class FileImportController;
class HttpTransfer;
class Vistrel;
struct HttpReply;
struct LocalFile;

/// Where the pages of an imported file go.
enum class ImportTarget { CurrentDocument, NewDocument, Library };

/// Has the conversion service turn one file at a time into pages, and tells the controller how far that is.
class FileImportLogic final : public virtual Object {
public:
    FileImportLogic(Vistrel& mainApp, const Ref<FileImportController>& controller);
    ~FileImportLogic() override;

    /// Lets the user choose the file.
    void selectFile(ImportTarget target);
    /// Converts those pages, counted from 0; without any, all.
    void importFile(std::vector<int> pages = {});
    /// Gives the import up; nothing more comes of it.
    void clear();

private:
    void fileChosen(const QString& path);
    void upload(const LocalFile& file);
    void uploaded(const HttpReply& reply);
    void converted(const HttpReply& reply);
    bool reportsFailure(const HttpReply& reply);
    QJsonObject commonFields() const;

    Vistrel& _mainApp;
    Weak<FileImportController> _controller;
    ImportTarget _target = ImportTarget::CurrentDocument;
    QString _importID;
    Ref<HttpTransfer> _transfer;
    /// Counts the calls of clear().
    int _round = 0;
};

} // namespace vistrel
