/*
 * Declares a competence item and the table that keeps the items of each teaching in display order.
 * The rank is both a sort key and part of the item's unique key, so changing it also changes which
 * item NumeroItem finds. Evaluations refer to these items by row number, not by rank.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/EnseignementLivretScolaire.h"

#include <QString>
#include <cstdint>

// One competence item of a report-book teaching.
struct TypeItemLivretScolaire {
    uint32_t Ident;
    uint32_t NumeroEnseignementLivretScolaire; // required
    int32_t RangAffichage;                     // within its teaching
    QString Libelle;
    QString CodeCompetence;
};
// Field names here must agree with the strings used to create the index.
TAV_INFO_TYPE_ENREGISTREMENT(TypeItemLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEnseignementLivretScolaire), TAV_CHAMP(RangAffichage),
                             TAV_CHAMP(Libelle), TAV_CHAMP(CodeCompetence))

class TXiItemLivretScolaire_Base : public TXiClientServeur<TypeItemLivretScolaire> {
    TAV_CLASSE_XI(TXiItemLivretScolaire_Base, TXiClientServeur_)
public:
    explicit TXiItemLivretScolaire_Base(TXiEnseignementLivretScolaire &AEnseignements);

    void DeclarerReferencements() override;

protected:
    // Referenced, not copied, so the teaching table must outlive this one.
    TXiEnseignementLivretScolaire &FEnseignements;
    TIndexComparaison<TypeItemLivretScolaire> *FIndexEnseignementRang; // unique
};

class TXiItemLivretScolaire : public TXiItemLivretScolaire_Base {
    TAV_CLASSE_XI(TXiItemLivretScolaire, TXiItemLivretScolaire_Base)
public:
    using TXiItemLivretScolaire_Base::TXiItemLivretScolaire_Base;

    // ARang is the stored RangAffichage, not a position in the list: with ranks 1 and 3, asking
    // for 2 finds nothing.
    uint32_t NumeroItem(uint32_t AEnseignement, int32_t ARang) const;
    // In rank order.
    TCardinalDynArray ItemsDeEnseignement(uint32_t AEnseignement) const;
    uint32_t GetNumeroEnseignement(uint32_t ANumero) const;
};
