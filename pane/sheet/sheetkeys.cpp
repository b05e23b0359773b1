/*
 * Maps key presses to the sheet's own actions and spelled names to key codes, keeping no state
 * between calls.
 */
#include "pane/sheet/sheetkeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

namespace tarnwick {

SheetKeyAction sheetKeyAction(const QKeyEvent &event)
{
    // The keypad's Enter carries KeypadModifier, which would otherwise fail the test for no
    // modifiers.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return mods == Qt::NoModifier ? SheetKeyAction::Apply : SheetKeyAction::None;
    case Qt::Key_Menu: return SheetKeyAction::RankMenu;
    case Qt::Key_F10: return mods == Qt::ShiftModifier ? SheetKeyAction::RankMenu : SheetKeyAction::None;
    default: return SheetKeyAction::None;
    }
}

bool sheetKeyFromName(const QString &name, int *key, Qt::KeyboardModifiers *modifiers)
{
    QString spelled = name.trimmed();
    // Spaces are removed only for this comparison; other names go to QKeySequence as spelled,
    // apart from the trimming.
    const QString squeezed = QString(spelled).remove(QLatin1Char(' '));
    if (squeezed.compare(QLatin1String("PageUp"), Qt::CaseInsensitive) == 0)
        spelled = QStringLiteral("PgUp");
    else if (squeezed.compare(QLatin1String("PageDown"), Qt::CaseInsensitive) == 0)
        spelled = QStringLiteral("PgDown");
    const QKeySequence sequence = QKeySequence::fromString(spelled, QKeySequence::PortableText);
    // A sequence of several keys, such as "A, B", has a count of 2 and is refused.
    if (sequence.count() != 1 || sequence[0] == Qt::Key_unknown)
        return false;
    // Key and modifiers share one number: "Shift+F10" splits into Key_F10 and ShiftModifier.
    const int combined = sequence[0];
    const int k = combined & ~int(Qt::KeyboardModifierMask);
    if (k == 0 || k == Qt::Key_unknown)
        return false;
    *key = k;
    *modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
    return true;
}

} // namespace tarnwick
