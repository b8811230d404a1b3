/*
 * Each function fills a record with its table's defaults, overwrites the fields it was given,
 * creates the row and returns its number. CreerCours comes first in a test, because the others
 * need the number of a course.
 */
#pragma once

// Courses for the query tests: a span of weeks, a course of one place, a resource of it, a
// cancellation and a substitute.

#include "school/BaseEcoleEssai.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/types/GenreRessource.h"
#include "school/types/SemainesEssai.h"

#include <cstdint>
#include <functional>

// A course of the table's defaults, one place long, over APotentiel, then changed by AModifier.
inline uint32_t CreerCours(TBaseEcoleEssai &ABase, TypeDomaine APotentiel,
                           const std::function<void(TypeCours &)> &AModifier = {}) {
    TypeCours r;
    ABase.XiCours->ValeursParDefautDe(r);
    r.Duree = 1;
    r.DomainePotentiel = APotentiel;
    // Runs last, so it can replace even the length and the domain set above. The test is needed
    // because calling an empty std::function throws.
    if (AModifier) AModifier(r);
    return ABase.XiCours->Creer(r);
}

// Without a domain, the resource is linked over DomainePlein and not over the course's own
// potential domain.
inline uint32_t LierAuCours(TBaseEcoleEssai &ABase, uint32_t ACours, TypeGenreRessource AGenre,
                            uint32_t ARessource, TypeDomaine ADomaine = DomainePlein) {
    TypeRelationCoursRessource r;
    ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return ABase.XiRelationCoursRessource->Creer(r);
}

inline uint32_t AnnulerCours(TBaseEcoleEssai &ABase, uint32_t ACours,
                             TypeCauseAnnulationCours ACause, TypeDomaine ADomaine,
                             uint32_t ANumeroCause = 0, double ADate = 0) {
    TypeAnnulationCours r;
    ABase.XiAnnulationCours->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = ACause;
    r.NumeroCauseAnnulation = ANumeroCause;
    r.DomaineAnnulation = ADomaine;
    // Written even when the caller gives no date: 0 then replaces the table's default, as it does
    // for the cause number.
    r.DateAuteur = ADate;
    return ABase.XiAnnulationCours->Creer(r);
}

// The normal course comes before its substitute; both are plain numbers, so swapped arguments
// would still compile.
inline uint32_t SubstituerCours(TBaseEcoleEssai &ABase, uint32_t ANormal, uint32_t ASubstitut,
                                TypeDomaine ADomaine, double ADate = 0) {
    TypeRelationCoursSubstitut r;
    ABase.XiRelationCoursSubstitut->ValeursParDefautDe(r);
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    r.DateAuteur = ADate;
    return ABase.XiRelationCoursSubstitut->Creer(r);
}
