#pragma once

#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/OrigineCreationEtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/requetes/RequetesViVUR.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

// The label a course block shows over a domain of weeks, tried in order: the label the user
// attached to the course for the domain's first week, the label of the reason of the
// absences that cancel it, the predefined label of the course's situation (cancelled, moved,
// replaced...). Text kinds: 0 the label's text for a resource kind, 1 its reason, 2 its code.
// A course number that names no course raises EExceptionArticleInexistant.
class TRequetesVisuEtiquetteCours : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEtiquetteCours, TRequetesViVUR)
public:
    TRequetesVisuEtiquetteCours(TXiEtiquetteCours &AEtiquettes, TXiCours &ACours,
                                TXiAnnulationCours &AAnnulations, TXiAbsenceRessource &AAbsences,
                                TXiRelationCoursEtiquette &AEtiquettesDeCours,
                                TXiRelationCoursRessource &ARelations,
                                TXiRelationCoursSubstitut &ASubstitutions,
                                TRequetesSubstituts &ASubstituts,
                                TRequetesAbsenceRessource &ARequetesAbsences,
                                TRequetesVisuProfesseur &AProfesseurs)
        : FEtiquettes(AEtiquettes), FCours(ACours), FAnnulations(AAnnulations),
          FAbsences(AAbsences), FEtiquettesDeCours(AEtiquettesDeCours), FRelations(ARelations),
          FSubstitutions(ASubstitutions), FSubstituts(ASubstituts),
          FRequetesAbsences(ARequetesAbsences), FProfesseurs(AProfesseurs) {}

    // A group and a class part read the class's text.
    QString StrEtiquette(uint32_t ACours, TypeDomaine ADomaine, TypeGenreRessource AGenre,
                         std::span<const uint32_t> AAbsencesExclues, bool AVueProfesseur) const;
    QString StrRaison(uint32_t ACours, TypeDomaine ADomaine,
                      std::span<const uint32_t> AAbsencesExclues, bool AVueProfesseur) const;
    QString StrRaisonArticle(const TypeCours &ACours, TypeDomaine ADomaine,
                             std::span<const uint32_t> AAbsencesExclues, bool AVueProfesseur) const;
    QString StrCode(uint32_t ACours, TypeDomaine ADomaine,
                    std::span<const uint32_t> AAbsencesExclues, bool AVueProfesseur) const;
    QString StrEtiquetteArticle(const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur,
                                int32_t AGenreTexte, std::span<const uint32_t> AAbsencesExclues,
                                TypeGenreRessource AGenre) const;
    // The predefined label only, no absence excluded.
    QString StrRaisonPredefinie(uint32_t ACours, TypeDomaine ADomaine, bool AVueProfesseur) const;
    QString StrRaisonPredefinieArticle(const TypeCours &ACours, TypeDomaine ADomaine,
                                       bool AVueProfesseur) const;
    // Per predefined label met, the weeks of the domain where it applies (no defined order).
    QList<TypeCardinalDomaine> EtiquettesParDomaine(uint32_t ACours, TypeDomaine ADomaine) const;

    // The label of the reasons of the absences cancelling the course; 0 for none.
    uint32_t NumeroEtiquetteMotifsAbsences(uint32_t ACours, TypeDomaine ADomaine) const;
    // The situation's origin; AMotifsDifferents when teacher absences of different reasons
    // cancel the course; AProfesseursRemplaces, in a teacher's view, whom a substitute
    // replaces.
    TypeOrigineCreationEtiquetteCours
    OrigineEtiquette(const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur,
                     std::span<const uint32_t> AAbsencesExclues, bool &AMotifsDifferents,
                     TCardinalDynArray &AProfesseursRemplaces) const;
    QString StrEtiquettePredefinie(const TypeCours &ACours, TypeDomaine ADomaine,
                                   bool AVueProfesseur, int32_t AGenreTexte,
                                   std::span<const uint32_t> AAbsencesExclues,
                                   TypeGenreRessource AGenre) const;

private:
    // The absences that cancel the course over the domain: of teachers, of classes and
    // parts, of staff; and whether any cancellation row, and a manual one, meets the domain.
    // One pass over its cancellations, that the origin then needs not walk again.
    struct TAbsencesCours {
        TCardinalDynArray Professeurs, Classes, Personnels;
        bool Annulation = false, Manuelle = false;
    };
    TAbsencesCours AbsencesAnnulantCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // The public forms over the absences already read for the same course and domain (nil:
    // read them), so that a label reads the course's cancellations once.
    uint32_t NumeroEtiquetteMotifsAbsences(uint32_t ACours, TypeDomaine ADomaine,
                                           const TAbsencesCours &AAbsences) const;
    TypeOrigineCreationEtiquetteCours OrigineEtiquette(const TypeCours &ACours,
                                                       TypeDomaine ADomaine, bool AVueProfesseur,
                                                       std::span<const uint32_t> AAbsencesExclues,
                                                       bool &AMotifsDifferents,
                                                       TCardinalDynArray &AProfesseursRemplaces,
                                                       const TAbsencesCours *AAbsences) const;
    QString StrEtiquettePredefinie(const TypeCours &ACours, TypeDomaine ADomaine,
                                   bool AVueProfesseur, int32_t AGenreTexte,
                                   std::span<const uint32_t> AAbsencesExclues,
                                   TypeGenreRessource AGenre,
                                   const TAbsencesCours *AAbsences) const;
    // Not held over the domain for a cause other than the councils (asked on their own for
    // their labels), the course's cancellation rows already read.
    bool EstNonAssureHorsConseils(uint32_t ACours, TypeDomaine ADomaine,
                                  const TAbsencesCours &AAbsences) const;
    // The reason shared by every absence of the list; false when they differ.
    bool MotifCommun(const TCardinalDynArray &AAbsences, uint32_t &AMotif) const;
    uint32_t Motif(uint32_t AAbsence) const;
    QString TexteDe(uint32_t AEtiquette, int32_t AGenreTexte, TypeGenreRessource AGenre) const;
    TypeOrigineCreationEtiquetteCours
    OrigineSubstitut(const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur,
                     TCardinalDynArray &AProfesseursRemplaces) const;

    TXiEtiquetteCours &FEtiquettes;
    TXiCours &FCours;
    TXiAnnulationCours &FAnnulations;
    TXiAbsenceRessource &FAbsences;
    TXiRelationCoursEtiquette &FEtiquettesDeCours;
    TXiRelationCoursRessource &FRelations;
    TXiRelationCoursSubstitut &FSubstitutions;
    TRequetesSubstituts &FSubstituts;
    TRequetesAbsenceRessource &FRequetesAbsences;
    TRequetesVisuProfesseur &FProfesseurs;
};
