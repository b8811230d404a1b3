#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleString.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/Engagement.h"

#include <QString>
#include <cstdint>
#include <span>

// An engagement a pupil holds.
struct TypeRelationEleveEngagement {
    uint32_t Ident;
    uint32_t NumeroEleve;      // required
    uint32_t NumeroEngagement; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveEngagement, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroEngagement))

class TXiRelationEleveEngagement_Base : public TXiClientServeur<TypeRelationEleveEngagement> {
    TAV_CLASSE_XI(TXiRelationEleveEngagement_Base, TXiClientServeur_)
public:
    TXiRelationEleveEngagement_Base(TXiEleve &AEleves, TXiEngagement &AEngagements);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiEngagement &FEngagements;
    TIndexComparaison<TypeRelationEleveEngagement> *FIndexEleveEngagement;
    TIndexComparaison<TypeRelationEleveEngagement> *FIndexEngagement;
};

class TXiRelationEleveEngagement : public TXiRelationEleveEngagement_Base {
    TAV_CLASSE_XI(TXiRelationEleveEngagement, TXiRelationEleveEngagement_Base)
public:
    using TXiRelationEleveEngagement_Base::TXiRelationEleveEngagement_Base;

    uint32_t NumeroDeRelation(uint32_t AEleve, uint32_t AEngagement) const;
    // In index order.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDEngagement(uint32_t AEngagement) const;
    uint32_t GetNumeroEngagement(uint32_t ARelation) const;
    TypeEnsembleCardinal EngagementsDEleve(uint32_t AEleve) const;
    // False for everyone when the base has no class-delegate engagement.
    bool EstDelegueDeClasse(uint32_t AEleve) const;
    TypeEnsembleCardinal ElevesDeleguesDeClasse() const;
    // Each label once, sorted; links that do not exist are skipped.
    TypeEnsembleString LibellesEngagementsDeRelations(std::span<const uint32_t> ARelations) const;
    TypeEnsembleString LibellesEngagementsDEleve(uint32_t AEleve) const;
    // Those labels with ASeparateur between two of them.
    QString EngagementsDEleveEnTexte(uint32_t AEleve, const QString &ASeparateur) const;
    // True when every pupil of the list holds exactly the same engagements, and at least
    // one; ACommuns and ADifferents are those held by all and by some only.
    bool ComparerEngagementsDEleves(std::span<const uint32_t> AEleves,
                                    TypeEnsembleCardinal &ACommuns,
                                    TypeEnsembleCardinal &ADifferents) const;
};
