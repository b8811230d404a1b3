/*
 * Runs a deferred action if armed, emptying the error result either way.
 */
#include "data/net/ActionPostLecture.h"

void TActionPostLectureArticle::DoExecuter(TPtr<IErreur> &AErreurs, uint32_t ANumero) {
    AErreurs = TPtr<IErreur>();
    if (FArme) Executer(AErreurs, ANumero);
}
