#pragma once

// The settings dialog of the pane's "Plugin Settings" button: one check box per option flag, each
// in its own titled group box. It only shows the flags it is given; the caller reads them back
// after an accepted exec() and stores them.

#include <dzbasicdialog.h>

#include <QCoreApplication>

#include <array>

class QCheckBox;

namespace tarnwick {

// The five option flags in the dialog's order: allow pose limits violation, allow face expression
// limits violation, allow bone translations, ignore pose-pair products, do not notify about
// plug-in updates.
using OptionFlags = std::array<bool, 5>;

} // namespace tarnwick

class TarnwickSettingsDlg : public DzBasicDialog {
    // No signals or slots of its own, so no meta-object either; tr() still has its own context.
    Q_DECLARE_TR_FUNCTIONS(TarnwickSettingsDlg)

public:
    // A dialog named "Tarnwick" with no help button, its boxes checked as flags says; of fixed
    // size, 300 x 300 unless its controls need more.
    // Opening it also clears the browse page's pose applied flag, so the next browse step poses
    // the figure anew under whatever the user chooses here.
    TarnwickSettingsDlg(QWidget *parent, const tarnwick::OptionFlags &flags);
    ~TarnwickSettingsDlg() override;

    // The boxes' checked states, in the dialog's order.
    tarnwick::OptionFlags optionFlags() const;

private:
    std::array<QCheckBox *, 5> m_boxes{};
};

namespace tarnwick {

// Runs the settings dialog modally over the host's main window, starting from flags. Accepted:
// flags takes the boxes' states and the result is true. Cancelled, or no main window (no dialog
// then): false with flags untouched.
bool execSettingsDialog(OptionFlags &flags);

} // namespace tarnwick
