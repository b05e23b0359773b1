#pragma once

// The pose sheet's list model: one row per pose the sheet holds, by index position in index
// order, with the pose's label, rank and whether it is the current pose.

#include <QAbstractListModel>

#include <vector>

namespace tarnwick {

class PoseSheetModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        PositionRole = Qt::UserRole + 1,  // int: the row's index position
        RankRole,                         // int: rankOf the position (finder/store/poseranks.h)
        CurrentRole,                      // bool: the row shows the current pose
    };

    explicit PoseSheetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display: the pose label; tool-tip: the label, the preset's path, the rank and how to rank it
    // (sheetCardToolTip); and the roles above.
    // An invalid QVariant for a row outside the model or a position no longer in the index.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Shows rows (index positions, in index order or another): a model reset when they differ from the rows shown
    // (true), otherwise only a data change of every row (false), so the view keeps its place.
    bool setRows(std::vector<int> rows);
    const std::vector<int> &rows() const { return m_rows; }
    // The index position of row; -1 outside the model.
    int positionAt(int row) const;
    // The row showing index position; -1 when it is not shown.
    int rowOf(int position) const;

    // The current pose's index position (-1 for none); the rows showing the old and the new one
    // change.
    void setCurrentPosition(int position);
    int currentPosition() const { return m_current; }
    // rowOf(currentPosition()).
    int currentRow() const { return rowOf(m_current); }

private:
    void rowChanged(int row);

    std::vector<int> m_rows;
    bool m_ascending = true;  // m_rows in index order, so a row is found by bisection
    int m_current = -1;
};

} // namespace tarnwick
