#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/OrigineCreationModalite.h"

#include <QString>
#include <cstdint>

// A teaching modality of the school, standing for a national one or none.
struct TypeModalite {
    uint32_t Ident;
    TypeOrigineCreationModalite OrigineCreation;
    uint32_t NumeroModaliteGEP; // 0 allowed
    QString Code;               // unique
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModalite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NumeroModaliteGEP), TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TXiModalite_Base : public TXiClientServeur<TypeModalite> {
    TAV_CLASSE_XI(TXiModalite_Base, TXiClientServeur_)
public:
    explicit TXiModalite_Base(TXiModaliteGEP &AModalitesGEP);

    void DeclarerReferencements() override;

protected:
    TXiModaliteGEP &FModalitesGEP;
    TIndexComparaison<TypeModalite> *FIndexCode;
    TIndexComparaison<TypeModalite> *FIndexModaliteGEP;
    // The empty and the CG modality only, one each.
    TIndexComparaison<TypeModalite> *FIndexOrigine;
};

class TXiModalite : public TXiModalite_Base {
    TAV_CLASSE_XI(TXiModalite, TXiModalite_Base)
public:
    explicit TXiModalite(TXiModaliteGEP &AModalitesGEP)
        : TXiModalite_Base(AModalitesGEP), FModaliteVide(*this), FModaliteCG(*this) {}

    // The two reserved rows are neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeModalite &ARecord) const override;

    // The row of origin OCMod_Vide the base keeps as no modality.
    uint32_t NumeroModaliteVide() const { return FModaliteVide; }
    void SetNumeroModaliteVide(uint32_t ANumero) { FModaliteVide = ANumero; }
    // The row of origin OCMod_Pre_CG, the default of new courses.
    uint32_t NumeroModaliteCG() const { return FModaliteCG; }
    void SetNumeroModaliteCG(uint32_t ANumero) { FModaliteCG = ANumero; }

    // The row of OCMod_Vide or OCMod_Pre_CG; 0 for OCMod_Utilisateur.
    uint32_t NumeroDOrigine(TypeOrigineCreationModalite AOrigine) const;
    // In index order.
    TCardinalDynArray ModalitesDeModaliteGEP(uint32_t AModaliteGEP) const;
    // The first of them; 0 when none.
    uint32_t NumeroDeModaliteGEP(uint32_t AModaliteGEP) const;
    uint32_t NumeroDeCode(const QString &ACode) const;
    // Also reads the row found into ARecord (left as it was when none).
    uint32_t NumeroDeCode(const QString &ACode, TypeModalite &ARecord) const;
    QString CodeDeNumero(uint32_t ANumero) const;
    QString LibelleDeNumero(uint32_t ANumero) const;

private:
    // Follow rollbacks; 0 with their row and after Vider.
    TCelluleTransactionnelle FModaliteVide;
    TCelluleTransactionnelle FModaliteCG;
};
