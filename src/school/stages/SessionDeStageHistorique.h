/*
 * Defines the record of an earlier year's session and its table in two layers. The base class
 * holds the indexes and the link to the kinds of internship; the derived class adds the lookup.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/stages/TypeDeStage.h"

#include <QString>
#include <cstdint>

// A session of an earlier school year.
struct TypeSessionDeStageHistorique {
    uint32_t Ident;
    QString Libelle;            // with the year and the kind, unique
    uint32_t NumeroTypeDeStage; // never 0
    int32_t Annee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSessionDeStageHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroTypeDeStage), TAV_CHAMP(Annee))

class TXiSessionDeStageHistorique_Base : public TXiClientServeur<TypeSessionDeStageHistorique> {
    TAV_CLASSE_XI(TXiSessionDeStageHistorique_Base, TXiClientServeur_)
public:
    explicit TXiSessionDeStageHistorique_Base(TXiTypeDeStage &ATypes);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so the table of kinds must outlive this one.
    TXiTypeDeStage &FTypes;
    // Keyed by year, kind and label; NumeroSessionHistorique fills all three, so one row at most
    // can match.
    TIndexComparaison<TypeSessionDeStageHistorique> *FIndexAnneeTypeLibelle; // unique
    TIndexComparaison<TypeSessionDeStageHistorique> *FIndexLibelleAnnee;
    TIndexComparaison<TypeSessionDeStageHistorique> *FIndexType;
};

class TXiSessionDeStageHistorique : public TXiSessionDeStageHistorique_Base {
    TAV_CLASSE_XI(TXiSessionDeStageHistorique, TXiSessionDeStageHistorique_Base)
public:
    using TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base;

    uint32_t NumeroSessionHistorique(int32_t AAnnee, uint32_t AType, const QString &ALibelle) const;
};
