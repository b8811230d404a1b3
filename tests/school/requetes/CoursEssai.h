#pragma once

// Courses for the query tests: a span of weeks, a course of one place, a resource of it.

#include "school/BaseEcoleEssai.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <cstdint>
#include <functional>

inline TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// A course of the table's defaults, one place long, over APotentiel, then changed by AModifier.
inline uint32_t CreerCours(TBaseEcoleEssai &ABase, TypeDomaine APotentiel,
                           const std::function<void(TypeCours &)> &AModifier = {}) {
    TypeCours r;
    ABase.XiCours->ValeursParDefautDe(r);
    r.Duree = 1;
    r.DomainePotentiel = APotentiel;
    if (AModifier) AModifier(r);
    return ABase.XiCours->Creer(r);
}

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
