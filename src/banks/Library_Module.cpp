#include "banks/Library_Module.h"

#include "files/UserMessage.h"

namespace Library_Module {

bool Libra_CheckYes()
{
    for (int n : LIB_SIZE)
        if (n > 0)
            return true;
    UserMessage::tell("Nothing in the Library!");
    return false;
}

void Libra_DispNumsInCat()
{
    if (OnCountsChanged)
        OnCountsChanged();
}

void Libra_DisplayCat(int category)
{
    if (category < 0 || category >= Categories)
        return;
    CUR_CAT = category;
    if (OnDisplayCat)
        OnDisplayCat(category);
}

} // namespace Library_Module
