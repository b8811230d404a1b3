#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/MEF.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/Ponderation.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/personnels/Discipline.h"

#include <cstdint>

// A subject a training level (MEF) teaches. An option hangs under the link of its subject;
// a top link is its own mother.
struct TypeRelationMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroRelationMere; // 0 allowed
    uint32_t NumeroMatiere;      // required, never the empty subject
    uint32_t NumeroMEF;          // required
    uint32_t NumeroPonderation;  // required
    uint32_t NumeroDiscipline;   // 0 = none
    uint32_t Effectif;
    uint32_t EffectifParGroupe;
    TypeDuree DureeMinimum;
    TypeDuree DureeMaximum;
    TypeDuree DureeDedoublee;
    TypeDuree DureeClasseEtablissement;
    TypeDuree DureeDedoubleeEtablissement;
    TypeDuree DureeReduiteEtablissement;
    TypeModaliteDElection ModaliteDElection;
    bool DepuisGEP;
    bool Desactivee;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeRelationMatiereMEF, TAV_CHAMP(Ident), TAV_CHAMP(NumeroRelationMere),
    TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroMEF), TAV_CHAMP(NumeroPonderation),
    TAV_CHAMP(NumeroDiscipline), TAV_CHAMP(Effectif), TAV_CHAMP(EffectifParGroupe),
    TAV_CHAMP(DureeMinimum), TAV_CHAMP(DureeMaximum), TAV_CHAMP(DureeDedoublee),
    TAV_CHAMP(DureeClasseEtablissement), TAV_CHAMP(DureeDedoubleeEtablissement),
    TAV_CHAMP(DureeReduiteEtablissement), TAV_CHAMP(ModaliteDElection), TAV_CHAMP(DepuisGEP),
    TAV_CHAMP(Desactivee), TAV_CHAMP(CreationManuelle))

class TXiRelationMatiereMEF_Base : public TXiClientServeur<TypeRelationMatiereMEF> {
    TAV_CLASSE_XI(TXiRelationMatiereMEF_Base, TXiClientServeur_)
public:
    TXiRelationMatiereMEF_Base(TParametresPrevisionnel &APrevisionnel, TXiDiscipline &ADisciplines,
                               TXiMatiere &AMatieres, TXiMEF &AMEFs, TXiPonderation &APonderations);

    void DeclarerReferencements() override;
    // The empty subject.
    void DeclarerValeursInterdites() override;

protected:
    TParametresPrevisionnel &FPrevisionnel;
    TXiDiscipline &FDisciplines;
    TXiMatiere &FMatieres;
    TXiMEF &FMEFs;
    TXiPonderation &FPonderations;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexMEFMatiereModaliteMere;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexMatiereMEFModaliteMere;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexMEFMatiereModalite;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexMEFMatiereDurees;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexDiscipline;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexPonderation;
    TIndexComparaison<TypeRelationMatiereMEF> *FIndexMere;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
    TAV_CLASSE_XI(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)
public:
    using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;

    // The default weighting and the forecast's head count per group, as they are at the call.
    void ValeursParDefautDe(TypeRelationMatiereMEF &ARecord) const override;

    // In index order.
    TCardinalDynArray RelationsDeDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeMEF(uint32_t AMEF) const;
    TCardinalDynArray RelationsDePonderation(uint32_t APonderation) const;
    // The links under AMere, itself left out; ascending.
    TCardinalDynArray RelationsFillesDe(uint32_t AMere) const;
    // The links of the MEF that are their own mother.
    TCardinalDynArray RelationsRacinesDeMEF(uint32_t AMEF) const;
    TCardinalDynArray RelationsDeMEFEtMatiere(uint32_t AMEF, uint32_t AMatiere) const;
    TCardinalDynArray RelationsDeMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere,
                                                    TypeModaliteDElection AModalite) const;
    // The links of the MEF whose head count is AEffectif. Raises EExceptionArticleInexistant
    // for a link that vanished meanwhile, as the two below.
    TCardinalDynArray RelationsDeMEFParEffectif(uint32_t AMEF, uint32_t AEffectif) const;
    TCardinalDynArray RelationsDeMatiereParEffectifParGroupe(uint32_t AMatiere,
                                                             uint32_t AEffectif) const;
    TCardinalDynArray RelationsDeMatiereEtDiscipline(uint32_t AMatiere, uint32_t ADiscipline) const;
    // In link order, repeats kept.
    TCardinalDynArray MEFsDeMatiere(uint32_t AMatiere) const;
    // The link's subject, and its mother's (its own for a top link or a missing mother);
    // both 0 for a missing link.
    void MatieresDeRelation(uint32_t ARelation, uint32_t &AMatiereMere, uint32_t &AMatiere) const;
    // The subjects of the MEF's links and of their mothers; ascending.
    TypeEnsembleCardinal MatieresDeMEF(uint32_t AMEF) const;
    TypeModaliteDElection ModaliteDeMatiereDansMEF(uint32_t AMatiere, uint32_t AMEF,
                                                   bool AObligatoireDAbord) const;
    // The modality all active links with one share; SansModalite when none or two differ.
    TypeModaliteDElection ModaliteUniqueDeMatiereDansMEF(uint32_t AMatiere, uint32_t AMEF) const;
    TypeEnsembleModaliteDElection ModalitesDeMatiereDansMEF(uint32_t AMatiere, uint32_t AMEF) const;

private:
    TCardinalDynArray Filtrer(const TCardinalDynArray &ARelations,
                              bool (*AGarder)(const TypeRelationMatiereMEF &, uint32_t),
                              uint32_t AValeur) const;
};
