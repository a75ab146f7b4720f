#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The slot list's lines. Replacing them keeps every row that still exists: the rows present before and after
// only change their text, and rows are added or removed at the end. So the view keeps its selected position and
// its scroll position, and no selection change is made for the rows that stay. Only rows whose text changed are
// reported as changed.
class SlotLinesModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void replaceLines(const QStringList& lines);

  private:
    QStringList m_lines;
};
