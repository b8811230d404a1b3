#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/Competence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/OrigineCreationCompetence.h"

#include <QString>
#include <cstdint>

// An item of a competence, in its place among the competence's.
struct TypeSousItem {
    uint32_t Ident;
    uint32_t NumeroCompetence; // 0 accepted
    QString Libelle;           // unique within the competence, case included
    QString Code;              // unique when not empty
    int32_t Ordre;             // unique within the competence
    QString IdSousItem;        // unique
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSousItem, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCompetence),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Code), TAV_CHAMP(Ordre),
                             TAV_CHAMP(IdSousItem), TAV_CHAMP(OrigineCreation))

class TXiSousItem_Base : public TXiClientServeur<TypeSousItem> {
    TAV_CLASSE_XI(TXiSousItem_Base, TXiClientServeur_)
public:
    explicit TXiSousItem_Base(TXiCompetence &ACompetences);

    void DeclarerReferencements() override;
    // Rows without code are left out of the code key.
    virtual TypeModeIndexation ModeIndexCode(const TypeSousItem &ARecord) const;

protected:
    TXiCompetence &FCompetences;
    TIndexComparaison<TypeSousItem> *FIndexCompetence;
    TIndexComparaison<TypeSousItem> *FIndexLibelleCompetence;
    TIndexComparaison<TypeSousItem> *FIndexCode;
    TIndexComparaison<TypeSousItem> *FIndexCompetenceOrdre;
    TIndexComparaison<TypeSousItem> *FIndexIdSousItem;
    TIndexComparaison<TypeSousItem> *FIndexOrdre;
    TIndexComparaison<TypeSousItem> *FIndexCompetenceLibelleSansCasse;
    TIndexComparaison<TypeSousItem> *FIndexOrigine;
};

class TXiSousItem : public TXiSousItem_Base {
    TAV_CLASSE_XI(TXiSousItem, TXiSousItem_Base)
public:
    using TXiSousItem_Base::TXiSousItem_Base;

    // Any live sub-item, whatever its origin.
    bool EstModifiable(uint32_t ANumero) const override { return Existe(ANumero); }
    bool EstSupprimable(uint32_t ANumero) const override { return Existe(ANumero); }
    void ValeursParDefautDe(TypeSousItem &ARecord) const override;

    uint32_t SousItemDeLibelleEtCompetence(const QString &ALibelle,
                                           uint32_t ANumeroCompetence) const;
    // 0 for an empty code.
    uint32_t SousItemDeCode(const QString &ACode) const;
    uint32_t SousItemDeCompetenceEtOrdre(uint32_t ANumeroCompetence, int32_t AOrdre) const;
    uint32_t SousItemDIdSousItem(const QString &AIdSousItem) const;
    // By Ordre.
    TCardinalDynArray SousItemsDeCompetence(uint32_t ANumeroCompetence) const;
    // By label ignoring case and accents.
    TCardinalDynArray SousItemsDeCompetenceParLibelle(uint32_t ANumeroCompetence) const;
    // 0 when the competence has none.
    int32_t OrdreMaxDeCompetence(uint32_t ANumeroCompetence) const;
    int32_t GetOrdre(uint32_t ANumero) const;
    uint32_t GetNumeroCompetence(uint32_t ANumero) const;
    uint32_t ElementPilierDeSousItem(uint32_t ANumero) const;
    TypeReferentiel ReferentielDeSousItem(uint32_t ANumero) const;
    TypeReferentielEtendu ReferentielEtenduDeSousItem(uint32_t ANumero) const;
    uint32_t PalierDeSousItem(uint32_t ANumero) const;
    // The sub-items of each competence of the referential at the level, in the competences'
    // order, each competence's by label.
    TCardinalDynArray SousItemsDePilierEtPalier(uint32_t ANumeroPilier,
                                                uint32_t ANumeroPalier) const;
    TCardinalDynArray SousItemsDeReferentielEtPalier(const TypeReferentiel &AReferentiel,
                                                     uint32_t ANumeroPalier) const;
    // The same under the name its later readers use.
    TCardinalDynArray SousItemsDuReferentiel(const TypeReferentiel &AReferentiel,
                                             uint32_t ANumeroPalier) const {
        return SousItemsDeReferentielEtPalier(AReferentiel, ANumeroPalier);
    }
    bool EstSousItemBO2011(uint32_t ANumero) const;

private:
    TCardinalDynArray SousItemsDesCompetences(const TCardinalDynArray &ACompetences) const;
};
