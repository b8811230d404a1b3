#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/classes/SaisieOrientations.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

// Declared with the year parameters.
enum TypePeriodeNotationOfficielle : uint8_t;

class TParametresAnnee;
class TRequetesDatesCycles;
class TRequetesDevoir;
class TRequetesEleve;
class TXiClasse;
class TXiMatiere;
class TXiNiveau;
class TXiPeriodeNotation;
class TXiRelationClassePP;
class TXiRelationEleveResponsable;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationEleve;
class TXiService;

// What windows and services ask about a class: its official grading periods and the default
// dates of the orientation phases drawn from them, its last period and a pupil's end-of-year
// mention, its pupils' parents, its main teacher, its services without marks, its level's
// rank. A pupil's class is his class of the year; an absent class answers 0, false or empty.
class TRequetesClasse : public TRequetesViVUR {
    TAV_CLASSE(TRequetesClasse, TRequetesViVUR)
public:
    TRequetesClasse(TParametresAnnee &AAnnee, TXiClasse &AClasses, TXiPeriodeNotation &APeriodes,
                    TXiRelationPeriodeNotationClasse &APeriodesClasses,
                    TXiRelationPeriodeNotationEleve &APeriodesEleves,
                    TRequetesDatesCycles &ADatesCycles, TRequetesEleve &ARequetesEleve,
                    TXiRelationEleveResponsable &AResponsables, TXiNiveau &ANiveaux,
                    TXiService &AServices, TRequetesDevoir &ADevoirs, TXiMatiere &AMatieres,
                    TXiRelationClassePP &AProfesseursPrincipaux)
        : FAnnee(AAnnee), FClasses(AClasses), FPeriodes(APeriodes),
          FPeriodesClasses(APeriodesClasses), FPeriodesEleves(APeriodesEleves),
          FDatesCycles(ADatesCycles), FRequetesEleve(ARequetesEleve), FResponsables(AResponsables),
          FNiveaux(ANiveaux), FServices(AServices), FDevoirs(ADevoirs), FMatieres(AMatieres),
          FProfesseursPrincipaux(AProfesseursPrincipaux) {}

    // The official periods of the class's notation kind, in slot order: the three
    // trimesters, the two semesters, or the continuous period for every other kind.
    TCardinalDynArray PeriodesOfficiellesDeClasse(uint32_t AClasse) const;
    bool EstPeriodeDeClasse(uint32_t APeriode, uint32_t AClasse) const;
    // For an official period, the classes of the list it is not a period of, in list order;
    // empty for any other period.
    TCardinalDynArray ClassesSansPeriode(uint32_t APeriode,
                                         std::span<const uint32_t> AClasses) const;
    uint32_t DernierePeriodeDeClasse(uint32_t AClasse) const;
    uint32_t DernierePeriodeDeEleve(uint32_t AEleve) const;
    // The mention of the pupil's row for his class's last period.
    uint32_t MentionDeFinDAnnee(uint32_t AEleve) const;
    // 0 means no date. An absent class, or one graded otherwise than by trimesters,
    // semesters or the whole year, gets the year's first date.
    TDateTime DateSaisieOrientationParDefaut(uint32_t AClasse,
                                             TypeDateSaisieOrientation APhase) const;
    // A date outside the year becomes the day after its last date; otherwise the next school
    // day from it, the day after the year's last date at the latest.
    void AjusterAuJourOuvre(TDateTime &ADate) const;
    // Of every pupil of the class over the year.
    TypeEnsembleCardinal ResponsablesDesElevesDeClasse(uint32_t AClasse) const;
    bool ClasseAProfesseurPrincipal(uint32_t AClasse) const;
    // False for a class without service.
    bool ServicesDeClasseTousSansNotes(uint32_t AClasse) const;
    // Over the classes' services, those with attached services left out and class shares of
    // a group taken as their father: with ASansNotes the services that take marks, without
    // it those that take none, all of them into AServices. The result keeps, of the first,
    // those without assessment; of the second, those of neither a personalised-support nor
    // a cross-curricular subject.
    TypeEnsembleCardinal ServicesNotesDeClasses(std::span<const uint32_t> AClasses, bool ASansNotes,
                                                TypeEnsembleCardinal &AServices) const;
    // 1 to 7 from the first year of secondary school to the last for the French country; 5
    // down to 1 for the Italian one; 0 otherwise and for a class without level.
    uint32_t RangDeNiveauDeClasse(uint32_t AClasse) const;

private:
    // The council date entered for the class and period, the day after it brought to a
    // school day; false without such a date.
    bool DateConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode,
                     TDateTime &ADate) const;
    TDateTime ConseilOuFin(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode) const;

    TParametresAnnee &FAnnee;
    TXiClasse &FClasses;
    TXiPeriodeNotation &FPeriodes;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiRelationPeriodeNotationEleve &FPeriodesEleves;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesEleve &FRequetesEleve;
    TXiRelationEleveResponsable &FResponsables;
    TXiNiveau &FNiveaux;
    TXiService &FServices;
    TRequetesDevoir &FDevoirs;
    TXiMatiere &FMatieres;
    TXiRelationClassePP &FProfesseursPrincipaux;
};
