#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Partition.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <QString>

#include <cstdint>

// How one resource of a course was entered for one of the course's groups.
enum TypeFormePrecision : uint8_t {
    fpRessourcePrimaire,
    fpRessourceExclusive,
    fpClasseAPartager,
    fpClassePartiePredefinie,
    fpProfSecondaire
};
TAV_INFO_TYPE_ENUMERATION(TypeFormePrecision, u"fpRessourcePrimaire", u"fpRessourceExclusive",
                          u"fpClasseAPartager", u"fpClassePartiePredefinie", u"fpProfSecondaire")

// What one group of a complex course receives from one course-resource relation.
struct TypeSaisiePrecision {
    uint32_t Ident;
    uint32_t NumeroRelationCoursRessource; // required
    int32_t IndiceGroupePrecision;         // the group's rank in the course
    TypeDomaine DomainePrecise;
    TypeFormePrecision FormePrecision;
    uint32_t NumeroPartitionImposee; // 0: none
    int32_t PartitionPredefinie;
    uint32_t NumeroMatierePrecisee;     // required
    uint32_t NumeroAlternancePrecisee;  // required
    uint32_t NumeroPonderationPrecisee; // required
    QString NomGroupePrecise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSaisiePrecision, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRelationCoursRessource),
                             TAV_CHAMP(IndiceGroupePrecision), TAV_CHAMP(DomainePrecise),
                             TAV_CHAMP(FormePrecision), TAV_CHAMP(NumeroPartitionImposee),
                             TAV_CHAMP(PartitionPredefinie), TAV_CHAMP(NumeroMatierePrecisee),
                             TAV_CHAMP(NumeroAlternancePrecisee),
                             TAV_CHAMP(NumeroPonderationPrecisee), TAV_CHAMP(NomGroupePrecise))

class TXiSaisiePrecision_Base : public TXiClientServeur<TypeSaisiePrecision> {
    TAV_CLASSE_XI(TXiSaisiePrecision_Base, TXiClientServeur_)
public:
    TXiSaisiePrecision_Base(TXiAlternance &AAlternances, TXiMatiere &AMatieres,
                            TXiPartition &APartitions, TXiPonderation &APonderations,
                            TXiRelationCoursRessource &ARelations);
    void DeclarerReferencements() override;

protected:
    TXiAlternance &FAlternances;
    TXiMatiere &FMatieres;
    TXiPartition &FPartitions;
    TXiPonderation &FPonderations;
    TXiRelationCoursRessource &FRelations;
    using TIndex = TIndexComparaison<TypeSaisiePrecision>;
    TIndex *FIndexRelationGroupe; // unique: one row per relation and group rank
    TIndex *FIndexAlternance;
    TIndex *FIndexMatiere;
    TIndex *FIndexPartition;
    TIndex *FIndexPonderation;
};

// The precisions of the course-resource relations.
class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
    TAV_CLASSE_XI(TXiSaisiePrecision, TXiSaisiePrecision_Base)
public:
    using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

    // The empty subject, the predefined empty alternance, the reserved weighting, no
    // partition.
    void ValeursParDefautDe(TypeSaisiePrecision &ARecord) const override;

    // 0 when none.
    uint32_t NumeroSaisie(uint32_t ARelation, int32_t AIndice) const;
    // By increasing group rank.
    TCardinalDynArray SaisiesDeRelation(uint32_t ARelation) const;
    TCardinalDynArray SaisiesDeAlternance(uint32_t AAlternance) const;
    TCardinalDynArray SaisiesDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray SaisiesDePartition(uint32_t APartition) const;
    TCardinalDynArray SaisiesDePonderation(uint32_t APonderation) const;
};
