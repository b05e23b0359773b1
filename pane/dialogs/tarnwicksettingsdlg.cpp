#include "pane/dialogs/tarnwicksettingsdlg.h"

#include "finder/store/browsestate.h"

#include <dzapp.h>
#include <dzmainwindow.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QVBoxLayout>

TarnwickSettingsDlg::TarnwickSettingsDlg(QWidget *parent, const tarnwick::OptionFlags &flags)
    : DzBasicDialog(parent, QStringLiteral("Tarnwick"))
{
    setWindowTitle(tr("Tarnwick Settings"));
    showHelpButton(false);

    // The titles keep their leading and trailing blanks, which space them from the frame.
    const QString titles[] = {tr(" Allow pose limits violation in Pose Finder"),
                              tr(" Allow face expression limits violation in Pose Finder"),
                              tr(" Allow bone translations "), tr(" Ignore poses from pose-pair products "),
                              tr(" Don't notify me about plugin updates ")};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        auto *group = new QGroupBox(titles[i]);
        m_boxes[i] = new QCheckBox(QString());
        auto *column = new QVBoxLayout;
        column->addWidget(m_boxes[i]);
        group->setLayout(column);
        addWidget(group);
        m_boxes[i]->setChecked(flags[i]);
    }
    tarnwick::browseState().poseApplied = false;
    // Fixed at 300 x 300, or larger where the system's fonts need more room: a fixed size below
    // what the controls need squeezes them to nothing.
    setFixedSize(QSize(300, 300).expandedTo(minimumSizeHint()));
}

TarnwickSettingsDlg::~TarnwickSettingsDlg() = default;

tarnwick::OptionFlags TarnwickSettingsDlg::optionFlags() const
{
    tarnwick::OptionFlags flags{};
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        flags[i] = m_boxes[i]->isChecked();
    return flags;
}

bool tarnwick::execSettingsDialog(OptionFlags &flags)
{
    DzMainWindow *window = dzApp ? dzApp->getInterface() : nullptr;
    if (!window)
        return false;
    // Guarded: the main window deletes its children should it go away during the dialog's loop.
    QPointer<TarnwickSettingsDlg> dialog = new TarnwickSettingsDlg(window, flags);
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted)
        flags = dialog->optionFlags();
    delete dialog;
    return accepted;
}
