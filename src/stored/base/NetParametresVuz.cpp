/*
 * Hands tag, base and block to the generic frame and keeps the school base as a plain pointer.
 */
#include "stored/base/NetParametresVuz.h"

TNetParametresBaseVuz::TNetParametresBaseVuz(const QString &ATag, TNetBase *ABase,
                                             TBaseViVur *ABaseViVur, TParametresBase *ABloc)
    : TNetParametresBase(ATag, ABase, ABloc), FBaseViVur(ABaseViVur) {}
