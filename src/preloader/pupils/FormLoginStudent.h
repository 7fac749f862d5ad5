#pragma once

#include "preloader/forms/BaseSplashScreenForm.h"

namespace vistrel::preloader {

/// Walks a pupil through school, class and name to their password or key pictures.
class FormLoginStudent final : public BaseSplashScreenForm {
public:
    explicit FormLoginStudent(const Ref<PreloaderSharedConfig>& shared);

    bool showNews() const override { return false; }
    void deactivate() override;
    /// Starts the walk over.
    void updateLang() override;
    void processResult(const QJsonObject& reply) override;

private:
    /// Each step is also the number of choices that lead to it.
    enum Step : std::size_t { SCHOOL, CLASS, STUDENTS, STUDENTLOGIN };

    Step step() const { return Step(_choices.size()); }
    /// With a single school there is nothing to choose at first.
    Step firstStep() const { return _schools.size() == 1 ? CLASS : SCHOOL; }
    const StudentGroupModel& school() const { return _schools.at(_choices.at(SCHOOL)); }
    const StudentClassModel& schoolClass() const { return school().classes.at(_choices.at(CLASS)); }
    std::vector<StudentModel> entriesOf(Step step) const;
    void choose(int index);
    void goBackTo(std::size_t step);
    void showStep();
    void showCrumbs();
    QString titleKey() const;
    Ref<Sprite> createView();
    void showTitle(const QString& key, bool isError);

    std::vector<StudentGroupModel> _schools;
    std::vector<int> _choices;
    Ref<Sprite> _crumbs = addChild(make<Sprite>());
    Ref<ZdButton> _back;
    Ref<Sprite> _errorIcon = addChild(PreloaderStyle::icon("Error", BaseStyles::colorWrong));
    Ref<Sprite> _view;
};

} // namespace vistrel::preloader
