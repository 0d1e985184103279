#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>

// Ten events of a list of the set-up tab, one a row: number, name and
// matches still to play, under the list's three column titles.
class EventListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Rows = 10;
    static constexpr int Columns = 3;
    using Texts = std::array<QString, Columns>;

    EventListModel(const QString& nameTitle, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QString& text(int row, int column) const;
    // Shows the texts in a row; true when any of them changed.
    bool setRow(int row, const Texts& texts);

private:
    std::array<QString, Columns> titles_;
    std::array<Texts, Rows> rows_{};
};
