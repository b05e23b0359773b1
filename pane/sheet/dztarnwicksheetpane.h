#pragma once

// The pose sheet: a second pane beside the Tarnwick pane that shows many poses at once, each as a
// preview drawn from its index entry, narrowed by a name filter. It holds exactly the poses the
// Tarnwick pane would offer under its current category and filters, in the same order, and
// follows every change of them. A left click on a preview browses to that pose as the Tarnwick
// pane's own walk would (with no category open, after opening All Poses as the picker would, in
// the same undo step); a right click offers the ranks. The keyboard does the same: the cursor keys
// move a card of their own, Enter applies it, the menu key ranks it. Over an empty sheet a guide
// says why it is empty and offers the way on: the Pose Finder's first scan, all poses under the
// same filter, or no filter.

#include <dzpane.h>

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;

namespace tarnwick {
class PoseSheetModel;
class PoseSheetView;
class SheetGuide;
}

class DzTarnwickSheetPane : public DzPane {
    Q_OBJECT
public:
    // The filter field, the status line and the list of previews, empty until it first follows the
    // Pose Finder (when shown).
    DzTarnwickSheetPane();
    // Drops the sheet's labels and previews.
    ~DzTarnwickSheetPane() override;

    // Brings the rows, the highlight of the current pose and the status line up to date with the
    // Pose Finder; the current pose is scrolled into view when it or the rows changed. Cheap when
    // nothing changed. The pane runs it on a short timer while it is shown, and before it answers
    // a script.
    void followBrowseChanges();

    // The host's pane hooks. refresh() is followBrowseChanges(); the others have no behaviour.
    void restoreSettings(const QVariantMap &settings) override;
    void saveSettings(QVariantMap &settings) const override;
    void buildOptionsMenu(QMenu *menu) const override;
    int getPreferredWidth() const override;
    void refresh() override;

    // Script hooks (the studio's App.pane handle calls them by name).
    // {count, filter, current, position, firstVisible, columns, labels, menu, status, keyboard,
    // guide, offer}: rows shown, the filter's text, the highlighted row (-1), the current pose's
    // index position (-1), the first row in view (-1 without rows), previews per line, the rows'
    // labels, the entries of an open rank menu ([] when none), the status line as shown, the
    // keyboard's row (-1), and the guide's text and button ("" when not shown).
    Q_INVOKABLE QVariantMap scriptInfo();
    // Sets the filter's text as if typed, and applies it at once.
    Q_INVOKABLE void setFilter(const QString &text);
    // Presses row's preview with button 1 left, 2 right or 3 middle; false (nothing done) for a
    // row or button outside those.
    Q_INVOKABLE bool clickItem(int row, int button);
    // Where row's preview cell lies in the pane, [x, y, width, height] in pane pixels (also when
    // scrolled out of view); [] for a row outside the rows.
    Q_INVOKABLE QVariantList itemRect(int row);
    // Chooses the entry of that text in the open rank menu; false when no menu is open or no
    // enabled entry has the text.
    Q_INVOKABLE bool chooseMenuItem(const QString &text);
    // Sends the key of that name (sheetkeys.h: "Down", "Enter", "Home", "PgDown", "Menu", ...) to
    // the list, which takes the focus first, as a press and a release; false for an unknown name.
    Q_INVOKABLE bool key(const QString &name);
    // Presses the guide's button when it shows that text ("Scan pose library", "Search all
    // poses", "Clear filter"); false otherwise.
    Q_INVOKABLE bool pressButton(const QString &text);
    // Orders the rows by likeness to the selected figure's pose as it stands now, as the "Most like
    // the figure" button does; false (the order unchanged, the figure warning shown) without a
    // selected Genesis 8 figure.
    Q_INVOKABLE bool orderByLikeness();
    // Back to index order, as the "Index order" button does.
    Q_INVOKABLE void orderByIndex();
    // Sets the blend weight as if chosen in its field: percent, brought within 0 to 100, is kept in
    // the sheet's options file.
    Q_INVOKABLE void setBlend(int percent);
    // Turns "Drawn previews only" on or off as its check box does, kept in the sheet's options file.
    Q_INVOKABLE void setDrawnPreviews(bool on);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void filterEdited(const QString &text);
    void previewPressed(int row, int button, const QPoint &global);
    void openRankMenu(int position, const QPoint &global);
    void keepCurrentInView();
    void updateStatusLine();
    void fillLabels();
    void offerPressed();
    void scanLibrary();
    void searchAllPoses();
    void currentBackInView();
    // The order, blend and picture controls (sheetpanecontrols.cpp).
    void addOrderAndBlendControls();
    void syncOptionControls();
    void reorderRows(bool toTop);
    void addLikenessMenuItem(QMenu *menu, int position);
    void addOrderAndBlendInfo(QVariantMap &info);
    int picturesInView();

    QLineEdit *m_filter = nullptr;
    QLabel *m_status = nullptr;
    tarnwick::PoseSheetView *m_view = nullptr;
    tarnwick::PoseSheetModel *m_model = nullptr;
    QTimer *m_followTimer = nullptr;  // polls the Pose Finder while shown
    QTimer *m_labelTimer = nullptr;   // makes the labels of the whole index a slice at a time
    QPointer<QMenu> m_rankMenu;
    tarnwick::SheetGuide *m_guide = nullptr;

    bool m_followed = false;          // followBrowseChanges ran once
    quint64 m_generation = 0;         // of the candidates last shown
    std::vector<int> m_candidates;    // the poses the Tarnwick pane would offer
    QString m_rowsFilter;             // the filter text the rows were narrowed with
    int m_nextLabel = 0;              // the next index position whose label the timer makes
    QPushButton *m_likeFigure = nullptr;   // "Most like the figure"
    QPushButton *m_indexOrder = nullptr;   // "Index order"
    QSpinBox *m_blend = nullptr;           // the blend weight, percent
    QCheckBox *m_drawnOnly = nullptr;      // "Drawn previews only"
};
