/*
 * Declares the link record between a teacher and an allowance, with a base class that sets up the
 * indexes and references and a derived class that adds const lookups. The lists hold link numbers,
 * except IndemnitesDuProfesseur, which gives allowance numbers.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/Indemnite.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// An allowance a teacher receives, in units.
struct TypeRelationProfesseurIndemnite {
    uint32_t Ident;
    uint32_t NumeroProfesseur; // one link per teacher and allowance
    uint32_t NumeroIndemnite;
    // Outside both indexes, so changing it does not move the link in their order.
    double Valeur;
};
// The constructor and DeclarerReferencements name the number fields in strings, which must follow
// any renaming here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfesseurIndemnite, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroIndemnite),
                             TAV_CHAMP(Valeur))

class TXiRelationProfesseurIndemnite_Base
    : public TXiClientServeur<TypeRelationProfesseurIndemnite> {
    TAV_CLASSE_XI(TXiRelationProfesseurIndemnite_Base, TXiClientServeur_)
public:
    TXiRelationProfesseurIndemnite_Base(TXiIndemnite &AIndemnites, TXiProfesseur &AProfesseurs);

    // Both placeholder teachers are accepted.
    void DeclarerReferencements() override;

protected:
    // Held by reference: both tables must outlive this one.
    TXiIndemnite &FIndemnites;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationProfesseurIndemnite> *FIndexProfesseurIndemnite; // unique
    TIndexComparaison<TypeRelationProfesseurIndemnite> *FIndexIndemnite;
};

class TXiRelationProfesseurIndemnite : public TXiRelationProfesseurIndemnite_Base {
    TAV_CLASSE_XI(TXiRelationProfesseurIndemnite, TXiRelationProfesseurIndemnite_Base)
public:
    using TXiRelationProfesseurIndemnite_Base::TXiRelationProfesseurIndemnite_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AProfesseur, uint32_t AIndemnite) const;
    // In no stated order of teacher, since its index holds the allowance alone.
    TCardinalDynArray RelationsDeLIndemnite(uint32_t AIndemnite) const;
    // By allowance.
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
    // In the order of RelationsDuProfesseur.
    TCardinalDynArray IndemnitesDuProfesseur(uint32_t AProfesseur) const;
};
