#include "ui/slotlinesmodel.h"

int SlotLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant SlotLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lines.size())
        return {};
    return m_lines[index.row()];
}

void SlotLinesModel::replaceLines(const QStringList& lines) {
    const int before = static_cast<int>(m_lines.size());
    const int after = static_cast<int>(lines.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_lines.resize(after);
        endRemoveRows();
    }
    const int kept = std::min(before, after);
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_lines = lines;
        endInsertRows();
    } else {
        m_lines = lines;
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1), {Qt::DisplayRole});
}
