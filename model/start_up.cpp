/*
 * Gives every hand slot of each seat the card-back holder's picture.
 */
#include "model/start_up.h"

void ShowCardBacks(Viewer& v)
{
    MainWindowState& w = v.Form1;
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int slot = 1; slot <= HandSize; ++slot) w.HandCardImages[seat][slot]->picture = w.CardBackHolder.picture;
}
