#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <span>

class TCustomXi;
class TParametresAnnee;
class TRequetesDatesCycles;
class TXiAutorisationSortie;
class TXiClasse;
class TXiEleve;
class TXiEleveGEP;
class TXiEtablissementBase;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPeriodeNotation;
class TXiRelationClassePP;
class TXiRelationEleveClasseRattachement;
class TXiRelationEleveResponsable;
class TXiRelationGroupeComposante;
class TXiRelationMatiereMEF;
class TXiResponsable;

// The references of the pupil queries, in their constructor's order.
struct TTablesRequetesEleve {
    TParametresAnnee &Annee;
    TXiClasse &Classes;
    TXiEleve &Eleves;
    TXiEtablissementBase &EtablissementsBase;
    TXiPartieDeClasse &Parties;
    TXiPeriodeNotation &PeriodesNotation;
    TXiRelationClassePP &ProfesseursPrincipaux;
    TXiRelationGroupeComposante &Compositions;
    TXiRelationRessourceEleve &Appartenances;
    TXiRelationEleveResponsable &LiensResponsables;
    TXiNiveau &Niveaux;
    TXiRelationEleveClasseRattachement &Rattachements;
    TXiAutorisationSortie &AutorisationsSortie;
    TRequetesDatesCycles &DatesCycles;
    TXiResponsable &Responsables;
    // The SMS templates sit above the queries: only their stored fields are read.
    const TCustomXi &SMSTypes;
    TXiRelationMatiereMEF &MatieresMEF;
    TXiEleveGEP &ElevesGEP;
};

// Where a pupil is. A pupil's class is his membership of genre Classe; on a day with several,
// the smallest class number is his class, and the class of a period is that of the
// membership ending last. Periods are closed, the open end is DateInfinie, sets of numbers
// are ascending without repeats, and class 0 never exists.
//
// This layer: the class of a pupil at a date or over a period.
class TRequetesEleveClasse : public TRequetesViVUR {
    TAV_CLASSE(TRequetesEleveClasse, TRequetesViVUR)
public:
    explicit TRequetesEleveClasse(const TTablesRequetesEleve &ATables);

    // Lists of classes.
    TCardinalDynArray ClassesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                              TDateTime AFin) const;
    TCardinalDynArray ClassesDEleveALaDate(uint32_t AEleve, TDateTime ADate) const {
        return ClassesDEleveEntreDates(AEleve, ADate, ADate);
    }
    TCardinalDynArray ClassesDEleveSurAnnee(uint32_t AEleve) const;
    TCardinalDynArray ToutesLesClassesDEleve(uint32_t AEleve) const {
        return ClassesDEleveEntreDates(AEleve, 0.0, DateInfinie);
    }
    TCardinalDynArray
    ClassesDEleveSurIntervalles(uint32_t AEleve,
                                std::span<const TypeIntervalDateTime> AIntervalles) const;
    TCardinalDynArray ClassesDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine) const;
    // The classes of the memberships meeting the period, in the order of the memberships
    // (by end), each once.
    TCardinalDynArray ClassesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                              TDateTime AFin) const;
    // The class of the year of each pupil, 0 left out.
    TCardinalDynArray ClassesSurAnneeDesEleves(std::span<const uint32_t> AEleves) const;
    // Each class once, the one whose latest membership ends last first.
    TCardinalDynArray ClassesDEleveParFinDecroissante(uint32_t AEleve, TDateTime ADebut,
                                                      TDateTime AFin) const;
    int32_t NombreClassesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const {
        return int32_t(ClassesDEleveEntreDates(AEleve, ADebut, AFin).size());
    }

    // One class; 0 when none.
    uint32_t PremiereClasseDeEleveADate(uint32_t AEleve, TDateTime ADate) const;
    // Of the membership starting first.
    uint32_t PremiereClasseDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                            TDateTime AFin) const;
    // Of the membership ending last; between equal ends the larger class.
    uint32_t DerniereClasseDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                            TDateTime AFin) const;
    uint32_t ClasseDeEleveSurAnnee(uint32_t AEleve) const;
    // A date outside the domain's weeks moves to the domain's next day, or to its last day
    // after it; with ARamenerDansScolarite a date before the pupil's first class of the year
    // moves to it. 0 for an empty domain.
    uint32_t ClasseDeEleveADate(uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine,
                                bool ARamenerDansScolarite) const;
    uint32_t ClasseDeEleveAujourdhui(uint32_t AEleve, TypeDomaine ADomaine,
                                     bool ARamenerDansScolarite) const;
    // 0 for an empty list.
    uint32_t
    ClasseDEleveADateDansIntervalles(uint32_t AEleve, TDateTime ADate,
                                     std::span<const TypeIntervalDateTime> AIntervalles) const;
    uint32_t
    ClasseDEleveAujourdhuiDansIntervalles(uint32_t AEleve,
                                          std::span<const TypeIntervalDateTime> AIntervalles) const;
    // The first existing class, from the last interval back, respectively the first on.
    uint32_t
    DerniereClasseDEleveSurIntervalles(uint32_t AEleve,
                                       std::span<const TypeIntervalDateTime> AIntervalles) const;
    uint32_t
    PremiereClasseDEleveSurIntervalles(uint32_t AEleve,
                                       std::span<const TypeIntervalDateTime> AIntervalles) const;
    uint32_t DerniereClasseDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine) const;
    uint32_t PremiereClasseDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine) const;
    // The class at the date, else after it within the domain.
    uint32_t ClasseDEleveADateOuSuivante(uint32_t AEleve, TDateTime ADate,
                                         TypeDomaine ADomaine) const;

    // Dates. The list must not be empty.
    static TDateTime DateRameneeDansIntervalles(TDateTime ADate,
                                                std::span<const TypeIntervalDateTime> AIntervalles);
    // Not before the pupil's first class of the year; unchanged without one.
    TDateTime DateRameneeDansScolarite(uint32_t AEleve, TDateTime ADate) const;
    // DateInfinie when none.
    TDateTime PremiereDateDEleveEnClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;

protected:
    TDateTime PremiereDateAnnee() const;
    TDateTime DerniereDateAnnee() const;
    static TDateTime Aujourdhui();
    TIntervalDatetimeDynArray IntervallesDuDomaine(TypeDomaine ADomaine) const;
    // The pupil's memberships of a genre meeting the period, by end then resource.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                      TDateTime AFin) const {
        return FTables.Appartenances.RelationsDEleveEntreDates(AEleve, AGenre, ADebut, AFin);
    }
    const TypeRelationRessourceEleve &Relation(uint32_t ARelation) const {
        return *FTables.Appartenances.Get(ARelation);
    }
    bool ClasseExiste(uint32_t AClasse) const;

    TTablesRequetesEleve FTables;
};
