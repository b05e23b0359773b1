/*
 * Serves the sheet's rows to the view, each row being an index position whose label, path and rank
 * are looked up when asked for. Replacing the rows also records whether they ascend, which decides
 * how a position is found again. The current pose is kept as a position, not a row, so it survives
 * a change of rows and may have no row for a time.
 */
#include "pane/sheet/sheetmodel.h"

#include "finder/store/finderstate.h"
#include "finder/store/poseranks.h"
#include "pane/sheet/sheetmarks.h"
#include "pane/sheet/sheetstate.h"

#include <algorithm>

namespace tarnwick {

PoseSheetModel::PoseSheetModel(QObject *parent) : QAbstractListModel(parent) {}

int PoseSheetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant PoseSheetModel::data(const QModelIndex &index, int role) const
{
    const int position = positionAt(index.row());
    if (!index.isValid() || position < 0 || position >= finderState().indexCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return sheetLabel(position);
    case Qt::ToolTipRole:
        return sheetCardToolTip(sheetLabel(position), finderState().entries[size_t(position)].path, rankOf(position));
    case PositionRole: return position;
    case RankRole: return rankOf(position);
    case CurrentRole: return position == m_current;
    default: return QVariant();
    }
}

bool PoseSheetModel::setRows(std::vector<int> rows)
{
    if (rows == m_rows) {
        // The same positions may have a new label or rank, so the view is told to ask again; an
        // empty model has no last row to name.
        if (!m_rows.empty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return false;
    }
    beginResetModel();
    m_rows = std::move(rows);
    // Must follow each change of m_rows: rowOf trusts it, and bisection over unsorted rows could
    // miss a position that is there.
    m_ascending = std::is_sorted(m_rows.begin(), m_rows.end());
    endResetModel();
    return true;
}

int PoseSheetModel::positionAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)] : -1;
}

int PoseSheetModel::rowOf(int position) const
{
    if (!m_ascending) {
        const auto at = std::find(m_rows.begin(), m_rows.end(), position);
        return at != m_rows.end() ? int(at - m_rows.begin()) : -1;
    }
    // With rows 3, 7, 9, position 7 gives row 1, while 8 stops at 9, is not equal and gives -1.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), position);
    return at != m_rows.end() && *at == position ? int(at - m_rows.begin()) : -1;
}

void PoseSheetModel::setCurrentPosition(int position)
{
    if (position == m_current)
        return;
    // Looked up before m_current changes, because currentRow searches for m_current.
    const int before = currentRow();
    m_current = position;
    rowChanged(before);
    rowChanged(currentRow());
}

void PoseSheetModel::rowChanged(int row)
{
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace tarnwick
