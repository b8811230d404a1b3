#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/Progression.h"

#include <QString>
#include <cstdint>

// A folder of a progression. Ordre ranks a root folder among its progression's root folders,
// from 1; a sub-folder's rank is its link's (TXiRelationDossierProgression). A folder of rank
// 0 or less is left out of the ranked lookups.
struct TypeDossierProgression {
    uint32_t Ident;
    uint32_t NumeroProgression; // required
    QString Titre;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDossierProgression, TAV_CHAMP(Ident), TAV_CHAMP(NumeroProgression),
                             TAV_CHAMP(Titre), TAV_CHAMP(Ordre))

class TXiDossierProgression_Base : public TXiClientServeur<TypeDossierProgression> {
    TAV_CLASSE_XI(TXiDossierProgression_Base, TXiClientServeur_)
public:
    explicit TXiDossierProgression_Base(TXiProgression &AProgressions);

    void DeclarerReferencements() override;

protected:
    TXiProgression &FProgressions;
    TIndexComparaison<TypeDossierProgression> *FIndexProgressionOrdre;
};

class TXiDossierProgression : public TXiDossierProgression_Base {
    TAV_CLASSE_XI(TXiDossierProgression, TXiDossierProgression_Base)
public:
    using TXiDossierProgression_Base::TXiDossierProgression_Base;

    // By Ordre.
    TCardinalDynArray NumerosDeProgression(uint32_t AProgression) const;
    // Those of Ordre above 0, by Ordre.
    TypeListeCardinal NumerosDeProgressionOrdonnes(uint32_t AProgression) const;
    // Those of Ordre above 0 and at least AOrdreMin, by Ordre.
    TypeListeCardinal NumerosDeProgressionOrdreMin(uint32_t AProgression, int32_t AOrdreMin) const;
    // Those of Ordre above 0 whose title starts with ADebut, case and accents significant.
    TypeListeCardinal NumerosDeProgressionParDebutDeTitre(uint32_t AProgression,
                                                          const QString &ADebut) const;
    // The last folder's Ordre in index order; 0 for a progression without folders.
    int32_t DernierOrdre(uint32_t AProgression) const;
    int32_t GetOrdre(uint32_t ADossier) const;
    uint32_t GetNumeroProgression(uint32_t ADossier) const;
    QString GetTitre(uint32_t ADossier) const;
};
