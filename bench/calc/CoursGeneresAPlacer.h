#pragma once

// The generated school of the query benchmarks (BaseGenereeRequetes.h) made ready for a
// placement run: every week of the year, A the odd ones and B the even ones, and its courses
// unplaced, weekly, over the whole year (extracted when asked).

#include "school/BaseGenereeRequetes.h"

#include "data/transactions/TransactionBase.h"
#include "school/parametres/ParametresGrille.h"

#include <random>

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

// The generated courses placed at places drawn from ASemence over the whole year, in one
// committed transaction: a timetable to improve, not a valid one.
inline void PoserCoursGeneresAuHasard(TBaseEcoleEssai &ABase, const TBaseGeneree &AGeneree,
                                      TypeDomaine AAnnee, uint32_t ASemence) {
    std::mt19937 alea(ASemence);
    const uint32_t places = ABase.ParametresGrille->GetPlacesParCycle();
    const TPtr<ITransactionBase> tr = ABase.DebuterTransaction(false);
    for (uint32_t c : AGeneree.Cours) {
        TypeCours r = ABase.XiCours->GetExistant(c);
        r.Place = alea() % places;
        r.Etat = Pose;
        r.DomaineCours = AAnnee;
        ABase.XiCours->Modifier(c, r);
    }
    tr->Commit();
}
