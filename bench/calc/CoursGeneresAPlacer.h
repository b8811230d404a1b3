#pragma once

// The generated school of the query benchmarks (BaseGenereeRequetes.h) made ready for a
// placement run: every week of the year, A the odd ones and B the even ones, and its courses
// unplaced, weekly, over the whole year (extracted when asked).

#include "school/BaseGenereeRequetes.h"

#include "data/transactions/TransactionBase.h"

// The generated school of ANombreCours courses, in one committed transaction; the year's weeks.
inline TypeDomaine RemplirCoursGeneresAPlacer(TBaseEcoleEssai &ABase, TBaseGeneree &AGeneree,
                                              int ANombreCours, bool AExtraits) {
    const TPtr<ITransactionBase> tr = ABase.DebuterTransaction(false);
    AGeneree = RemplirBaseGeneree(ABase, ANombreCours);
    const TypeDomaine annee = ABase.RequetesDomaines->DomaineAnnee();
    TypeDomaine a, b;
    for (uint32_t w = 1; w <= 62; ++w)
        if (annee.Contient(w)) (w % 2 ? a : b).AjouterCycle(w);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, annee);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    for (uint32_t c : AGeneree.Cours) {
        TypeCours r = ABase.XiCours->GetExistant(c);
        r.Etat = APoser;
        r.Periode = TypeGenrePeriode::SemaineAB;
        r.DomainePotentiel = annee;
        r.DomaineCours = TypeDomaine();
        if (AExtraits) {
            r.EstExtrait = true;
            r.DansDomaine = true;
        }
        ABase.XiCours->Modifier(c, r);
    }
    tr->Commit();
    return annee;
}
