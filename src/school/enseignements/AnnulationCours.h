#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>

// The weeks on which a course is not held for one cause, and who recorded it. One row per
// (course, cause, causing row): two absences hitting the same course are two rows.
struct TypeAnnulationCours {
    uint32_t Ident;
    uint32_t NumeroCours;
    TypeCauseAnnulationCours GenreCauseAnnulation;
    // In the table the base associates with the cause: the absence for cacAbsence; the
    // other causes have none, and their number goes unchecked.
    uint32_t NumeroCauseAnnulation;
    TypeDomaine DomaineAnnulation;
    double DateAuteur;
    TypeGenreIndividuAuteur GenreAuteur;
    uint32_t NumeroAuteur; // in the table of GenreAuteur; 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAnnulationCours, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCours),
                             TAV_CHAMP(GenreCauseAnnulation), TAV_CHAMP(NumeroCauseAnnulation),
                             TAV_CHAMP(DomaineAnnulation), TAV_CHAMP_DATE(DateAuteur),
                             TAV_CHAMP(GenreAuteur), TAV_CHAMP(NumeroAuteur))

class TXiAnnulationCours_Base : public TXiClientServeur<TypeAnnulationCours> {
    TAV_CLASSE_XI(TXiAnnulationCours_Base, TXiClientServeur_)
public:
    TXiAnnulationCours_Base(TXiAbsenceRessource &AAbsences,
                            TXiCopieUtilisateur &ACopiesUtilisateurs, TXiCours &ACours,
                            TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    // The causing row and the author by genre, through the base's association.
    void DeclarerReferencements() override;

protected:
    TXiAbsenceRessource &FAbsences;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiCours &FCours;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeAnnulationCours>;
    TIndex *FIndexCoursCause; // course, cause, causing row; unique
    TIndex *FIndexCause;      // cause, causing row
    TIndex *FIndexAuteur;
    TIndex *FIndexDate;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
    TAV_CLASSE_XI(TXiAnnulationCours, TXiAnnulationCours_Base)
public:
    using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

    // Recorded by a user of the base, unnamed.
    void ValeursParDefautDe(TypeAnnulationCours &ARecord) const override;

    // Lists of a course's rows go by cause, then causing row.
    uint32_t NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                              uint32_t ANumeroCause) const;
    // Empty when none.
    TypeDomaine DomaineAnnulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                  uint32_t ANumeroCause) const;
    TypeDomaine GetDomaineAnnulation(uint32_t ANumero) const;
    TCardinalDynArray AnnulationsDuCours(uint32_t ACours) const;
    TCardinalDynArray AnnulationsDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    TCardinalDynArray AnnulationsDeLAbsence(uint32_t AAbsence) const;
    // A course once per row.
    TCardinalDynArray CoursAnnulesParAbsence(uint32_t AAbsence) const;
    TCardinalDynArray AnnulationsDeLAuteur(uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) const;
    // By course.
    TCardinalDynArray AnnulationsDeCause(TypeCauseAnnulationCours ACause) const;
    // Through the index of causes: by causing row, then number. Without a scan of the table,
    // so that a base holding no row of the cause answers at once.
    TCardinalDynArray AnnulationsParCause(TypeCauseAnnulationCours ACause) const;
    bool ExisteAnnulationDeCause(TypeCauseAnnulationCours ACause) const;
    // By course; the historical rows only with AAvecHistoriques.
    TCardinalDynArray AnnulationsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) const;

    bool EstAnnulationDeCause(uint32_t ANumero, TypeCauseAnnulationCours ACause) const;
    // Raises EExceptionArticleInexistant for a missing row.
    bool EstAnnulationPourAbsence(uint32_t ANumero) const;
    bool EstAnnulationHistorique(uint32_t ANumero) const {
        return EstAnnulationDeCause(ANumero, cacHistorique);
    }

    TypeDomaine DomaineAnnuleDuCoursSelonCauses(uint32_t ACours,
                                                TypeCausesAnnulationCours ACauses) const;
    // Without the absence rows whose absence is in AAbsencesExclues.
    TypeDomaine DomaineAnnuleDuCours(uint32_t ACours, TypeCausesAnnulationCours ACauses,
                                     std::span<const uint32_t> AAbsencesExclues) const;
    TypeDomaine DomaineAnnulePourAbsences(uint32_t ACours) const;
    bool EstCoursAnnuleSurDomaine(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                  TypeDomaine ADomaine) const;
    bool EstCoursAnnuleManuellement(uint32_t ACours, TypeDomaine ADomaine) const {
        return EstCoursAnnuleSurDomaine(ACours, cacManuelle, ADomaine);
    }
    bool EstCoursAnnuleHistorique(uint32_t ACours, TypeDomaine ADomaine) const {
        return EstCoursAnnuleSurDomaine(ACours, cacHistorique, ADomaine);
    }

    // The absences behind the course's absence rows meeting ADomaine.
    TypeEnsembleCardinal AbsencesAnnulantLeCoursSurDomaine(uint32_t ACours,
                                                           TypeDomaine ADomaine) const;
    // Those of a resource of AGenres, in key order; a missing absence raises
    // EExceptionArticleInexistant. ADomaineAnnule receives the union of their rows' weeks
    // within ADomaine.
    TCardinalDynArray AbsencesAnnulantLeCours(uint32_t ACours, TypeDomaine ADomaine,
                                              TypeGenresRessource AGenres) const;
    TCardinalDynArray AbsencesAnnulantLeCours(uint32_t ACours, TypeDomaine ADomaine,
                                              TypeGenresRessource AGenres,
                                              TypeDomaine &ADomaineAnnule) const;
    // Those of one resource of AGenre; every resource of the genre for ARessource 0.
    TCardinalDynArray AbsencesDeRessourceAnnulantLeCours(uint32_t ACours, TypeDomaine ADomaine,
                                                         TypeGenreRessource AGenre,
                                                         uint32_t ARessource) const;
    bool EstCoursAnnuleParAbsenceDeGenre(uint32_t ACours, TypeDomaine ADomaine,
                                         TypeGenreRessource AGenre) const;
    // The course's rows meeting ADomaine whose absence is of that resource.
    TCardinalDynArray AnnulationsDuCoursParAbsenceDe(TypeDomaine ADomaine,
                                                     TypeGenreRessource AGenre, uint32_t ARessource,
                                                     uint32_t ACours) const;
    bool EstCoursAnnuleParAbsenceDe(TypeDomaine ADomaine, TypeGenreRessource AGenre,
                                    uint32_t ARessource, uint32_t ACours) const;
    bool EstCoursAnnuleParAbsence(uint32_t ACours, TypeDomaine ADomaine, uint32_t AAbsence) const;
    bool EstCoursAnnuleParAbsenceEnSemaine(uint32_t ACours, uint32_t ASemaine) const;

private:
    // The course's rows in key order, or those of one cause; AVisite answers false to stop.
    template <class F> void PourChaqueAnnulation(uint32_t ACours, F &&AVisite) const;
    template <class F>
    void PourChaqueAnnulationDeCause(uint32_t ACours, TypeCauseAnnulationCours ACause,
                                     F &&AVisite) const;
    // Every row, in key order.
    template <class F> void PourToutes(F &&AVisite) const;
};
