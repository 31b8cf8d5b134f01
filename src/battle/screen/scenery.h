// Scatters each area's cars, trees, lamps and fences along the two long edges of the field.
#pragma once

void MakeScenery(int area, int mini, bool night);
