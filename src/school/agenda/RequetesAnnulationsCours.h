#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TParametresAnnee;
class TParametresGrille;
class TRequetesAbsenceRessource;
class TRequetesCoursDeRessource;
class TRequetesDomaines;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

// What course cancellations really remove over weeks, and which places a teacher's course
// frees when its classes are away. A week is handled as the domain of that single week;
// weekly places are slots of the weekly grid. Nothing is kept between calls.
class TRequetesAnnulationsCours : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAnnulationsCours, TRequetesViVUR)
public:
    TRequetesAnnulationsCours(
        TXiAnnulationCours &AAnnulations, TXiCours &ACours, TXiRelationCoursSubstitut &ASubstituts,
        TXiRelationCoursRessource &ARelationsCours, TXiAbsenceRessource &AAbsences,
        TRequetesCoursDeRessource &ARequetesCoursDeRessource, TRequetesPlaces &APlaces,
        TRequetesAbsenceRessource &ARequetesAbsences, TParametresGrille &AGrille,
        TParametresAnnee &AAnnee, TRequetesSubstituts &ARequetesSubstituts,
        TRequetesDomaines &ADomaines)
        : FAnnulations(AAnnulations), FCours(ACours), FSubstituts(ASubstituts),
          FRelationsCours(ARelationsCours), FAbsences(AAbsences),
          FRequetesCoursDeRessource(ARequetesCoursDeRessource), FPlaces(APlaces),
          FRequetesAbsences(ARequetesAbsences), FGrille(AGrille), FAnnee(AAnnee),
          FRequetesSubstituts(ARequetesSubstituts), FDomaines(ADomaines) {}

    // The weekly places of the course at which the teacher is freed in that week, because
    // an absence of a class or class part cancels it; less the places his own absences
    // cover, and the places of the substitutes he takes part in. Empty when he is absent
    // for the whole course, or when no class is away. Ascending.
    TCardinalDynArray PlacesLibereesPourCours(uint32_t ASemaine, uint32_t AProfesseur,
                                              uint32_t ACours) const;
    // Over the teacher's courses of that week, fathers left out.
    TCardinalDynArray PlacesLibereesDuProfesseur(uint32_t ASemaine, uint32_t AProfesseur) const;
    // The cancelled weeks that fall in the course's weeks (its potential weeks for a
    // historical row) and in the year, and for an absence row in the absence's weeks. Raises
    // EExceptionArticleInexistant for an absent row.
    TypeDomaine DomaineEffectifDAnnulation(uint32_t AAnnulation) const;
    // Whether a teacher's absence cancelling the course that week covers the weekly places
    // APremiere to ADerniere; ANumeroAnnulation receives the cancellation row of the first
    // one found (0 when none).
    bool AnnulationParAbsenceProfesseurSurPlaces(uint32_t ACours, uint32_t APremiere,
                                                 uint32_t ADerniere, uint32_t ASemaine,
                                                 uint32_t &ANumeroAnnulation) const;
    // Whether the absence takes away every resource of AGenres (empty: the absence's own
    // genre) that the course has over the weeks, the course having at least one of them.
    bool CoursAnnuleParAbsence(uint32_t ACours, uint32_t AAbsence, TypeDomaine ADomaine,
                               TypeGenresRessource AGenres) const;
    // The course's historical substitutes over the weeks, ascending.
    TCardinalDynArray CoursSubstitutsHistoriques(uint32_t ACours, TypeDomaine ADomaine) const;

private:
    static TypeDomaine DomaineDeSemaine(uint32_t ASemaine);
    uint32_t PlaceAnnuelle(uint32_t APlace, uint32_t ASemaine) const;

    TXiAnnulationCours &FAnnulations;
    TXiCours &FCours;
    TXiRelationCoursSubstitut &FSubstituts;
    TXiRelationCoursRessource &FRelationsCours;
    TXiAbsenceRessource &FAbsences;
    TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TRequetesPlaces &FPlaces;
    TRequetesAbsenceRessource &FRequetesAbsences;
    TParametresGrille &FGrille;
    [[maybe_unused]] TParametresAnnee &FAnnee;
    [[maybe_unused]] TRequetesSubstituts &FRequetesSubstituts;
    TRequetesDomaines &FDomaines;
};
