#pragma once

// The keys of the pose sheet beyond the list's own cursor keys (arrows, Home, End, Page Up and
// Page Down move the keyboard's card): Enter applies that card as a left click does, the menu key
// (or Shift+F10) opens its rank menu as a right click does.

#include <Qt>

class QKeyEvent;

namespace tarnwick {

// What a key press asks of the sheet; None leaves it to the list.
enum class SheetKeyAction { None, Apply, RankMenu };

SheetKeyAction sheetKeyAction(const QKeyEvent &event);

// A key by its name as QKeySequence spells it ("Down", "Enter", "Home", "PgDown", "Menu",
// "Shift+F10"); "PageUp", "PageDown", "Page Up" and "Page Down" are also taken. False (key and
// modifiers untouched) for a name that is not one key.
bool sheetKeyFromName(const QString &name, int *key, Qt::KeyboardModifiers *modifiers);

} // namespace tarnwick
