#pragma once

// The grid and the courses of the occupation benchmarks: 5 days of 8 one-hour places, and
// courses of one resource spread over the 40 places.

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include <cstdint>
#include <optional>

inline void GrilleCinqJoursHuitPlaces(TBaseEcoleEssai &ABase) {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays(ABase.Information->FPays);
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    n.DureeSequence = 1.0 / 24;
    n.NbJoursOuvresParcycle = 5;
    ABase.ParametresGrille->InitialiserNouvelleBase(n);
}

// Weeks 1 to ASemaines.
inline TypeDomaine PremieresSemaines(int64_t ASemaines) {
    TypeDomaine d;
    d.AjouterIntervalle(1, uint32_t(ASemaines));
    return d;
}

// A year of weeks 1 to ADerniere, week A the odd ones and week B the even ones.
inline void SemainesAlterneesAB(TBaseEcoleEssai &ABase, uint32_t ADerniere) {
    TypeDomaine h, a, b;
    for (uint32_t s = 1; s <= ADerniere; ++s) {
        h.AjouterCycle(s);
        (s % 2 ? a : b).AjouterCycle(s);
    }
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, h);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
}

// ANombre one- or two-place courses of the resource over weeks 1 to 36, every week or one
// in two, in the state AEtat when given (else the table's default).
inline void RepartirCoursDeRessource(TBaseEcoleEssai &ABase, TypeGenreRessource AGenre,
                                     uint32_t ARessource, int32_t ANombre,
                                     std::optional<TypeEtatCours> AEtat = {}) {
    for (int32_t i = 0; i < ANombre; ++i) {
        TypeDomaine d;
        for (uint32_t s = 1; s <= 36; ++s)
            if (i % 3 != 0 || s % 2 == uint32_t(i % 2)) d.AjouterCycle(s);
        TypeCours c;
        ABase.XiCours->ValeursParDefautDe(c);
        c.Duree = 1 + i % 2;
        c.Place = uint32_t(i * 37 % 38);
        c.DomaineCours = d;
        c.DomainePotentiel = d;
        if (AEtat) c.Etat = *AEtat;
        TypeRelationCoursRessource r;
        ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = ABase.XiCours->Creer(c);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = d;
        ABase.XiRelationCoursRessource->Creer(r);
    }
}
