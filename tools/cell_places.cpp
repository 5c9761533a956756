// The table of where each cell of the field shows on the play area, for the end-to-end helpers
// that read the screen: "COLUMN ROW X Y" a line, rows 0 to 11, columns 1 to 7.
#include <cstdio>

#include "gfx/layout.h"

int main() {
    for (int32_t row = 0; row <= 11; ++row)
        for (int32_t col = 1; col <= 7; ++col) {
            const Point at = cell_on_play_area({col, row});
            std::printf("%d %d %d %d\n", col, row, at.x, at.y);
        }
}
