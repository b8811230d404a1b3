#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>

class TParametresAnnee;
class TRequetesAlternance;
class TRequetesDatesCycles;
class TRequetesEleve;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiRelationRessourceEleve;
class TXiSalle;

// How many pupils a class, a group, a class part or a course holds, how many seats the
// rooms of a course offer, and whether they are too few. A headcount is the one typed in
// the resource's row, or else a count of the pupils the pupil queries place there today,
// today being brought within the school year. Unknown numbers read as nobody; nothing here
// raises.
class TRequetesEffectif : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEffectif, TRequetesViVUR)
public:
    // Not available: a genre without a headcount, or a count that cannot be made (a part of
    // a Gaev partition).
    static constexpr uint32_t EffectifIndisponible = 0xFFFFFFFF;

    TRequetesEffectif(TParametresAnnee &AAnnee, TXiCours &ACours, TXiGroupe &AGroupes,
                      TXiClasse &AClasses, TXiPartieDeClasse &AParties, TXiSalle &ASalles,
                      TXiRelationGroupeComposante &ACompositions,
                      TXiRelationRessourceEleve &AAppartenances,
                      TXiRelationCoursRessource &ARelationsCours, TRequetesAlternance &AAlternances,
                      TRequetesEleve &AEleves, TRequetesDatesCycles &ADatesCycles)
        : FAnnee(AAnnee), FCours(ACours), FGroupes(AGroupes), FClasses(AClasses),
          FParties(AParties), FSalles(ASalles), FCompositions(ACompositions),
          FAppartenances(AAppartenances), FRelationsCours(ARelationsCours),
          FAlternances(AAlternances), FEleves(AEleves), FDatesCycles(ADatesCycles) {}

    // The typed headcount of a group, class or part: 0 when none was typed or the row is
    // missing; EffectifIndisponible for another genre.
    uint32_t EffectifStocke(TypeGenreRessource AGenre, uint32_t ANumero) const;
    // The typed headcount, else the count over the domain, the components' typed headcounts
    // standing for their pupils.
    uint32_t EffectifDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    uint32_t EffectifDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                           TypeDomaine ADomaine) const;
    // The pupils of the resource today, each once. With AAvecEffectifsStockes a group's
    // component whose headcount is typed counts for that number, its pupils unread.
    uint32_t EffectifCalcule(TypeGenreRessource AGenre, uint32_t ANumero,
                             bool AAvecEffectifsStockes, TypeDomaine ADomaine) const;
    uint32_t EffectifCalculeSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero,
                                     bool AAvecEffectifsStockes) const;
    // The pupils linked to the resource at some date between the first and last dates of
    // the domain, whatever their class on a given day; a group's through its components.
    uint32_t EffectifParDates(TypeGenreRessource AGenre, uint32_t ANumero,
                              TypeDomaine ADomaine) const;
    // The pupils of the course's groups, then of its classes outside them, then of its parts
    // whose class is not counted yet; -1 when one of these headcounts is not available. A
    // typed headcount is added as it is, so its pupils may be counted again elsewhere.
    int32_t EffectifDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // The seats of the course's rooms, each room once; 0 without a room, -1 when a room has
    // no capacity.
    int32_t CapaciteDesSalles(uint32_t ACours, TypeDomaine ADomaine) const;
    // On the domain of one of the course's calendar periods within ADomaine, the pupils
    // outnumber the seats (both known).
    bool EstEnSurEffectif(uint32_t ACours, TypeDomaine ADomaine) const;
    // On one of those domains the course has more teachers than rooms, unless its teachers
    // share their rooms in co-teaching and it has a room.
    bool ManqueDeSalles(uint32_t ACours, TypeDomaine ADomaine) const;
    // In decimal; "-" for EffectifIndisponible.
    static QString TexteEffectif(uint32_t AEffectif);

private:
    // Today within the school year.
    TDateTime DateDuCompte() const;
    // The pupils of the resource at the date not in ADejaComptes, added to it; a group
    // through its components. EffectifIndisponible when a count cannot be made.
    uint32_t Compter(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                     TDateTime ADate, bool AAvecEffectifsStockes,
                     TypeEnsembleCardinal &ADejaComptes) const;
    // The typed headcount when there is one, else the count with the components' typed ones.
    uint32_t EffectifPourCours(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                               TDateTime ADate, TypeEnsembleCardinal &ADejaComptes) const;

    TParametresAnnee &FAnnee;
    TXiCours &FCours;
    TXiGroupe &FGroupes;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiSalle &FSalles;
    TXiRelationGroupeComposante &FCompositions;
    TXiRelationRessourceEleve &FAppartenances;
    TXiRelationCoursRessource &FRelationsCours;
    TRequetesAlternance &FAlternances;
    TRequetesEleve &FEleves;
    TRequetesDatesCycles &FDatesCycles;
};
