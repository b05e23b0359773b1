#include "pane/dialogs/tarnwickrotorderdlg.h"

#include <dzapp.h>
#include <dzmainwindow.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A group box with a centred title and a centred column holding widgets, added to dialog.
template <std::size_t N>
void addCentredGroup(DzBasicDialog &dialog, const QString &title, const std::array<QWidget *, N> &widgets)
{
    auto *group = new QGroupBox(title);
    group->setAlignment(Qt::AlignHCenter);
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter);
    for (QWidget *w : widgets)
        column->addWidget(w);
    group->setLayout(column);
    dialog.addWidget(group);
}

// Index of the first checked button, -1 when none is.
template <std::size_t N>
int firstChecked(const std::array<QRadioButton *, N> &buttons)
{
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

TarnwickRotOrderDlg::TarnwickRotOrderDlg(QWidget *parent, int originChoice, float nudge)
    : DzBasicDialog(parent, QStringLiteral("Tarnwick"))
{
    setWindowTitle(tr("Optimize Prop Origin"));
    setHelpButtonEnabled(false);
    showHelpButton(false);

    const char *origins[] = {"No change", "Imported model origin", "Object center", "Current world center"};
    for (std::size_t i = 0; i < m_origins.size(); ++i)
        m_origins[i] = new QRadioButton(QLatin1String(origins[i]));
    addCentredGroup<4>(*this, tr(" Origin "), {m_origins[0], m_origins[1], m_origins[2], m_origins[3]});
    if (originChoice >= 0 && originChoice < int(m_origins.size()))
        m_origins[std::size_t(originChoice)]->setChecked(true);

    // In the order of DzRotationOrder's values.
    const char *orders[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};
    for (std::size_t i = 0; i < m_orders.size(); ++i)
        m_orders[i] = new QRadioButton(QLatin1String(orders[i]));
    addCentredGroup<6>(*this, tr(" Rotation order "),
                       {m_orders[0], m_orders[1], m_orders[2], m_orders[3], m_orders[4], m_orders[5]});

    m_nudge = new QLineEdit(QStringLiteral("%1").arg(double(nudge)));
    addCentredGroup<1>(*this, QStringLiteral(" Translation nudge "), {m_nudge});
    // Fixed at 220 x 360, or larger where the system's fonts need more room: a fixed size below
    // what the controls need squeezes them to nothing.
    setFixedSize(QSize(220, 360).expandedTo(minimumSizeHint()));
}

TarnwickRotOrderDlg::~TarnwickRotOrderDlg() = default;

void TarnwickRotOrderDlg::checkRotationOrder(int order)
{
    if (order >= 0 && order < int(m_orders.size()))
        m_orders[std::size_t(order)]->setChecked(true);
}

int TarnwickRotOrderDlg::originChoice() const
{
    const int i = firstChecked(m_origins);
    return i < 0 ? 0 : i;
}

float TarnwickRotOrderDlg::nudge() const
{
    bool ok = false;
    const float value = m_nudge->text().toFloat(&ok);
    // "nan" and "inf" parse, but no translation control can step by them.
    return ok && std::isfinite(value) ? value : 0.5f;
}

int TarnwickRotOrderDlg::rotationOrder() const { return firstChecked(m_orders); }

bool tarnwick::execRotOrderDialog(int &originChoice, float &nudge, DzRotationOrder &order)
{
    DzMainWindow *window = dzApp ? dzApp->getInterface() : nullptr;
    if (!window)
        return false;
    // Guarded: the main window deletes its children should it go away during the dialog's loop.
    QPointer<TarnwickRotOrderDlg> dialog = new TarnwickRotOrderDlg(window, originChoice, nudge);
    dialog->checkRotationOrder(order.toInt());
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted) {
        originChoice = dialog->originChoice();
        nudge = dialog->nudge();
        const int picked = dialog->rotationOrder();
        if (picked >= 0)
            order = DzRotationOrder(picked);
    }
    delete dialog;
    return accepted;
}
