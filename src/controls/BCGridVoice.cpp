/*
 * Grid whose contextual click emits Pop with the row and counts as handled.
 */
#include "controls/BCGridVoice.h"

BCGridVoice::BCGridVoice(QWidget* parent)
    : TextGridBase(parent)
{
}

bool BCGridVoice::contextClick(int row)
{
    emit Pop(row);
    return true;
}
