#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/DossierProgression.h"

#include <cstdint>

// A parent-child link between two folders of progressions. A folder has at most one parent,
// so the folders form trees; a folder without a link is a root. The table does not refuse a
// link that would make a folder its own ancestor: the folder-moving service checks it with
// EstAncetre.
struct TypeRelationDossierProgression {
    uint32_t Ident;
    uint32_t NumeroPere; // required
    uint32_t NumeroFils; // required
    int32_t Ordre;       // the child's rank among its siblings
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDossierProgression, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPere), TAV_CHAMP(NumeroFils), TAV_CHAMP(Ordre))

class TXiRelationDossierProgression_Base : public TXiClientServeur<TypeRelationDossierProgression> {
    TAV_CLASSE_XI(TXiRelationDossierProgression_Base, TXiClientServeur_)
public:
    explicit TXiRelationDossierProgression_Base(TXiDossierProgression &ADossiers);

    void DeclarerReferencements() override;

protected:
    TXiDossierProgression &FDossiers;
    TIndexComparaison<TypeRelationDossierProgression> *FIndexPereFils; // unique
    TIndexComparaison<TypeRelationDossierProgression> *FIndexFils;     // unique
    TIndexComparaison<TypeRelationDossierProgression> *FIndexPereOrdre;
};

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
    TAV_CLASSE_XI(TXiRelationDossierProgression, TXiRelationDossierProgression_Base)
public:
    using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

    uint32_t NumeroDeLien(uint32_t APere, uint32_t AFils) const;
    // 0 for a root.
    uint32_t NumeroDeLienDuFils(uint32_t AFils) const;
    bool EstRacine(uint32_t ADossier) const { return NumeroDeLienDuFils(ADossier) == 0; }
    // 0 for a root.
    uint32_t PereDe(uint32_t ADossier) const;
    // The child links by Ordre.
    TCardinalDynArray NumerosDesFils(uint32_t APere) const;
    // The child folders by Ordre.
    TypeListeCardinal FilsDe(uint32_t APere) const;
    TypeListeCardinal NumerosDesFilsOrdreMin(uint32_t APere, int32_t AOrdreMin) const;
    // The last child link's Ordre in index order; 0 without children.
    int32_t DernierOrdre(uint32_t APere) const;
    // Whether AAncetre is the parent, grand-parent or a farther ancestor of ADossier; false
    // when either is 0. A walk that comes back to a folder it has passed (a cycle, which only
    // a damaged base holds) stops there and answers false.
    bool EstAncetre(uint32_t ADossier, uint32_t AAncetre) const;
    uint32_t GetNumeroPere(uint32_t ALien) const;
    uint32_t GetNumeroFils(uint32_t ALien) const;
    int32_t GetOrdre(uint32_t ALien) const;
};
