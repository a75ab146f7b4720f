#include "ui/slotlinesmodel.h"

#include <algorithm>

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
    // Only the rows whose text changed are told (and so drawn again): a reload that finds the folder as it was
    // changes nothing on screen.
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < std::min(before, after); ++row) {
        if (m_lines[row] == lines[row])
            continue;
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_lines.resize(after);
        endRemoveRows();
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_lines = lines;
        endInsertRows();
    } else {
        m_lines = lines;
    }
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged), {Qt::DisplayRole});
}
