#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace vistrel::ofof {

/// One word with a gap and the two spellings that could fill it.
struct Item {
    int category = 0;
    /// Spelt right, for the result list.
    QString word;
    /// The picture's file name in the tool's picture folder.
    QString picture;
    /// The word with one "_" where an option goes.
    QString gapWord;
    QString option1;
    QString option2;
    /// 1 for option 1, 2 for option 2.
    int correct = 1;

    const QString& rightOption() const { return correct == 1 ? option1 : option2; }
    /// The gap word with its gap filled by the answer.
    QString filledWith(const QString& answer) const;
};

/// The items of a configuration: rows of seven fields. Rows that are not such are left out.
std::vector<Item> readItems(const QJsonValue& images);

/// The series of one round: the first items of the chosen categories, up to the amount, in an order shuffled at every
/// restart, walked round and round until each has been answered right.
class Series {
public:
    static constexpr int MAX_ITEMS = 400;

    explicit Series(std::vector<Item> items = {}) : _items(std::move(items)) {}

    /// One flag per category name; items of other categories never take part.
    void setCategories(std::vector<bool> on) { _categories = std::move(on); }
    const std::vector<bool>& categories() const { return _categories; }
    void setLimit(int limit) { _limit = limit; }
    int limit() const { return _limit; }

    /// A new random order; nothing answered.
    void restart(bool shuffle = true);
    /// Counts the series again from the categories and the amount.
    void count();

    /// The next or previous showable position from the present one, which it becomes; none when the series is done
    /// or holds nothing showable.
    std::optional<int> next();
    std::optional<int> previous();

    bool showable(int position) const;
    void markRight(int position) { _right.insert(position); }
    bool done() const { return _total > 0 && int(_right.size()) >= _total; }
    /// Every item of the series counts as answered right.
    void finishAll();

    int total() const { return _total; }
    int rightCount() const { return int(_right.size()); }
    int position() const { return _position; }
    const std::vector<Item>& items() const { return _items; }
    const Item& item(int position) const { return _items.at(size_t(position)); }

private:
    bool inCategory(const Item& item) const;
    std::optional<int> walk(int direction);

    std::vector<Item> _items;
    std::vector<bool> _categories;
    int _limit = MAX_ITEMS;
    int _total = 0;
    int _maxIndex = -1;
    int _position = -1;
    std::set<int> _right;
};

} // namespace vistrel::ofof
