#pragma once

#include "core/interfaces/media/IDataUploader.h"

#include <map>

namespace vistrel {

class HttpTransfer;
class INotificationProgress;
class Vistrel;
struct HttpReply;

/// The uploader of all variants. Nothing is retried: a medium whose upload fails stays inside the document.
class DataUploader final : public IDataUploader {
public:
    explicit DataUploader(Vistrel& mainApp);
    ~DataUploader() override;

    void upload(const LocalFile& file, LocalDataTypes kind, const QString& key) override;
    int currentNumberOfUploads(std::optional<LocalDataTypes> kind = {}) const override;
    void clearUploads() override;
    void addItemUploadedCallBack(const QString& id, const Callback<void()>& callback, LocalDataTypes kind) override;
    void removeItemUploadedCallBack(const QString& id) override;

    /// Tells the user that a file which they chose cannot be used.
    static void showRefusal(Vistrel& mainApp, const QString& fileName, LocalDataTypes kind);

private:
    struct Upload {
        LocalDataTypes kind;
        QString key;
        Ref<INotificationProgress> notification;
        Ref<HttpTransfer> transfer;
    };
    struct Party {
        QString id;
        Callback<void()> callback;
        LocalDataTypes kind;
    };

    void finish(int number, const HttpReply& reply);

    Vistrel& _mainApp;
    std::map<int, Upload> _uploads;
    int _lastNumber = 0;
    std::vector<Party> _parties;
};

} // namespace vistrel
