// PLACEHOLDER until the sky is built.
#include "sky/sky.h"
void seed_clouds(GameWorld&) {}
void sky_step(GameWorld&) {}
