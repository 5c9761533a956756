/*
 * Hands every caller one shared idle machine.
 */
#include "core/null_platform.h"

Platform& null_platform() {
    // Built on the first call, so static initialisers elsewhere can use it.
    static NullPlatform none;
    return none;
}
