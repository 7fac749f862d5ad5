#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace vistrel::preloader {

/// What a tile of the pupil login shows: a pupil, a class or a school.
struct StudentModel {
    int id = 0;
    QString title;
    QString avatar;
};

struct StudentClassModel : StudentModel {
    /// Otherwise its pupils choose two pictures.
    bool typesPassword = false;
    std::vector<StudentModel> students;
};

/// A school.
struct StudentGroupModel : StudentModel {
    static StudentGroupModel fromJson(const QJsonObject& school);

    QString targetGroup;
    QString schoolKey;
    std::vector<StudentClassModel> classes;
};

} // namespace vistrel::preloader
