/*
 * Declares one sprite for each way a pupil can answer: a tile, a typed password or two pictures.
 * Each takes its callback at construction and calls it on a click. The password and picture views
 * share one callback type, so the same handler can serve either.
 */
#pragma once

#include "preloader/PreloaderSharedConfig.h"
#include "preloader/PreloaderStyle.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel::preloader {

// Also the box that the selection and password views draw, and the basis for centring in the
// latter.
inline constexpr QRectF PUPIL_PANEL{0, 0, 727, 315};

/// Tiles of schools, classes or pupils.
class FormLoginStudentSelectionView final : public Sprite {
public:
    FormLoginStudentSelectionView(const std::vector<StudentModel>& entries, const Callback<void(int index)>& onChosen);
    // Hands over to the scroll pane that the constructor made and activated.
    void destroy() override { _scroll->destroy(); }

private:
    Ref<ZdThrowScroll> _scroll;
};

using OnPassword = Callback<void(const QString& password)>;

/// A pupil's typed password.
class FormLoginStudentPasswordView final : public Sprite {
public:
    FormLoginStudentPasswordView(const StudentModel& pupil, const QString& placeholder, OnPassword onPassword);
    void destroy() override { _password->destroy(); }

private:
    Ref<ZdInputField> _password;
    Ref<ZdButton> _submit;
};

/// A pupil's two key pictures, chosen from a shuffled grid.
class FormLoginStudentPictureView final : public Sprite {
public:
    static constexpr int PICTURE_COUNT = 40;

    FormLoginStudentPictureView(const QString& listAddress, OnPassword onPassword);
    void clearSelection();

private:
    // An empty number marks a free slot. The picture holder and bin button are made once and stay;
    // only the holder's child and the button's visibility change.
    struct Slot {
        std::optional<int> number;
        Ref<Sprite> picture;
        Ref<ZdButton> remove;
    };

    void showPictures(const QJsonValue& reply);
    void choose(int number);
    // An empty number clears the slot.
    void fill(Slot& slot, std::optional<int> number);

    Ref<ZdGridLayout> _grid = addChild(make<ZdGridLayout>({.size = 606, .forceWidth = 68, .forceHeight = 68}));
    std::array<Slot, 2> _slots;
    Ref<ZdButton> _login;
};

} // namespace vistrel::preloader
