#pragma once

#include <QImage>

namespace artwork {

// The 1024 x 1024 button atlas: a 10 x 10 grid of cells 102.4 pixels apart, each used as
// 102 x 102 pixels from trunc(column x 102.4), trunc(row x 102.4). The pane picks cells by those
// pixel origins; the top-left 512 x 102 area holds the product logo. Transparent where no cell is.
QImage makeAtlas();

} // namespace artwork
