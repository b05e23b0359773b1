#pragma once

// The prop-origin dialog of Optimize Editing on a prop: how to re-centre it (origin choice),
// which rotation order it gets, and the nudge step of its translation controls. It only shows
// what it is given; the caller reads the choices after an accepted exec() and stores them.

#include <dzbasicdialog.h>
#include <dzrotationorder.h>

#include <QCoreApplication>

#include <array>

class QLineEdit;
class QRadioButton;

class TarnwickRotOrderDlg : public DzBasicDialog {
    // No signals or slots of its own, so no meta-object either; tr() still has its own context.
    Q_DECLARE_TR_FUNCTIONS(TarnwickRotOrderDlg)

public:
    // A dialog named "Tarnwick" with no help button, of fixed size, 220 x 360 unless its controls
    // need more. The origin button of originChoice
    // (0 no change, 1 imported model origin, 2 object center, 3 current world center) is checked,
    // none when it lies outside 0 to 3; no rotation order is checked; the nudge field shows nudge
    // in the general format ("0.5", "1e-07", "nan").
    TarnwickRotOrderDlg(QWidget *parent, int originChoice, float nudge);
    ~TarnwickRotOrderDlg() override;

    // Checks the button of rotation order (0 XYZ to 5 ZYX); any other value leaves all unchecked.
    void checkRotationOrder(int order);

    // The first checked origin button (0 to 3), 0 when none is checked.
    int originChoice() const;
    // The nudge field as a number; 0.5 when it is not a finite number.
    float nudge() const;
    // The first checked rotation order (0 to 5), -1 when none is checked.
    int rotationOrder() const;

private:
    std::array<QRadioButton *, 4> m_origins{};
    std::array<QRadioButton *, 6> m_orders{};
    QLineEdit *m_nudge = nullptr;
};

namespace tarnwick {

// Runs the prop-origin dialog modally over the host's main window, starting from the stored
// originChoice and nudge with order's button checked. Accepted: originChoice takes the first
// checked origin (0 when none), nudge the field's number (0.5 when it is not a finite number),
// order the first checked rotation order (unchanged when none), and the result is true.
// Cancelled, or no main window (no dialog then): false with all three untouched.
bool execRotOrderDialog(int &originChoice, float &nudge, DzRotationOrder &order);

} // namespace tarnwick
