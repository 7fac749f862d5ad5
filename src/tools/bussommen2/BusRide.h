#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vistrel {

/// The arithmetic of a bus ride, apart from the scene: who got on and off at each stop, the numbers that practice
/// asks for, how the ride is written down, and the fields in which a ride is kept in a document.
class BusRide {
public:
    static constexpr int STOPS = 4;
    /// The last stop a ride can reach; the fifth platform is only ever an end stop.
    static constexpr int LAST_STOP = 4;
    static constexpr int TYPES = 4;

    enum class SumType { Plus = 1, Minus = 2, Both = 3 };

    /// Plus alone, both, or else minus: also when neither is ticked.
    static SumType sumType(bool plus, bool minus);
    /// The change at each of `stops` stops, for a bus of `seats`: what practice asks the pupil to make.
    static std::vector<int> randomStop(int seats, SumType type, int stops);

    /// "+ 3", "- 2", "+ 0".
    static QString signForm(int change);
    /// The first `length` values as a chain of sums: "3 - 1 = 2 , 2+ 4 = 6 , 6+ 0". Without " = " and the result.
    static QString chain(const std::array<int, STOPS>& values, int length);
    /// Up to and including value `length`.
    static int total(const std::array<int, STOPS>& values, int length);

    /// The net change at stops 0 to 3, and the fifth platform's, which never changes.
    std::array<int, STOPS> counts{};
    int fifth = 0;
    /// What practice asks at stops 0 to 3; 0 beyond the ride's stops.
    std::array<int, STOPS> targets{};
    /// The look of the people, 0 to 3.
    int characterType = 0;
};

/// The ";"-ended fields of a saved ride. Reading goes by position: a missing flag is false and a missing number 0.
class BusFields {
public:
    BusFields() = default;
    explicit BusFields(const QString& text);

    void add(bool flag);
    void add(int number);
    /// A ";" in the text would end the field, so it becomes ",".
    void add(const QString& text);
    QString text() const;

    bool flag(int index) const;
    /// Whole numbers only, kept within the bounds.
    int number(int index, int lowest, int highest) const;
    QString textAt(int index) const;
    int size() const { return int(_fields.size()); }

private:
    QStringList _fields;
};

/// The settings of the flyout as a ride keeps them.
struct BusSettings {
    bool ten = true;
    bool twenty = false;
    bool practice = false;
    bool plus = true;
    bool minus = false;
    bool twoStops = true;
    bool threeStops = false;
    bool fourStops = false;
    /// -1 while the bus drives in.
    int stop = -1;
    bool end = false;

    QString save() const;
    static BusSettings read(const QString& text);
    int seats() const { return twenty ? 20 : 10; }
};

/// What the panels and buttons show, in the order in which a ride keeps it.
struct BusStatus {
    static constexpr int LABELS = 8;
    /// The longest texts a ride writes: a count or "!?" in a shape, the sum line, the prompt.
    static constexpr int LONGEST_COUNT = 4;
    static constexpr int LONGEST_LINE = 80;
    static constexpr int LONGEST_PROMPT = 160;

    std::array<int, 5> platformCounts{};
    bool sumPanel = false;
    bool symbolBackground = true;
    bool rectCircleButton = false;
    bool plusMinusButton = true;
    bool shapeRow = true;
    bool sumLineRow = false;
    /// Labels 1, 2, 3A, 3B, 4A, 4B, 5 and the sum line.
    std::array<bool, LABELS> labelVisible{true, false, false, false, false, false, false, true};
    bool infoFlyout = false;
    std::array<QString, LABELS> labelText{"0", "0", "0", "0", "0", "0", "0", "0"};
    QString prompt;
    bool nextEnabled = false;
    bool nextVisible = false;
    bool endEnabled = false;
    bool endVisible = false;
    bool answerPanel = false;

    QString save() const;
    static BusStatus read(const QString& text);
};

/// The counts, the targets and the look: "initValue".
QString saveInitValue(const BusRide& ride);
/// Counts and targets are kept within what a bus of that size can hold.
BusRide readInitValue(const QString& text, int seats);

} // namespace vistrel
