#include "school/parametres/InfosOrigineBase.h"

bool TInfosOrigineBase::GetInfos(TypeInfosOrigineBase &AInfos) {
    AInfos = TypeInfosOrigineBase();
    return false;
}
