#pragma once

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLayout;
class QPushButton;
class QVBoxLayout;

// The host's standard dialog: a column of widgets above a row of Help, OK and Cancel buttons
// (OK is the default button; OK accepts, Cancel rejects).
class DzBasicDialog : public QDialog {
    Q_OBJECT
public:
    // name: the dialog's object name.
    explicit DzBasicDialog(QWidget *parent = nullptr, const QString &name = QString());
    ~DzBasicDialog() override;

    // Appends w (now owned by the dialog) to the column; a null widget is ignored.
    void addWidget(QWidget *w, int stretch = 0);
    void addLayout(QLayout *layout, int stretch = 0);
    void addSpacing(int size);
    void addStretch(int stretch = 1);

    QPushButton *getOKButton() const { return m_ok; }
    QPushButton *getCancelButton() const { return m_cancel; }
    QPushButton *getHelpButton() const { return m_help; }
    void showHelpButton(bool show);
    void setHelpButtonEnabled(bool enabled);
    void showCancelButton(bool show);

private:
    QVBoxLayout *m_column;
    QHBoxLayout *m_buttons;
    QPushButton *m_help, *m_ok, *m_cancel;
};
