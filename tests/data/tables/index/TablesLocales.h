#pragma once

// Local tables in the declaration pattern of the display tables: the row record, its
// field descriptions, then the table class whose constructor declares its orders and its
// sort and computed fields.

#include "core/serialisation/InfoType.h"
#include "data/tables/index/XiC.h"

#include <QString>

#include <cstdint>

// A display row: sort position, visibility, parent row, unfolding, resource and name.
struct TypeLigneAffichage {
    bool FEstCalcule;
    int32_t FValeurTri;
    bool FVisible;
    uint32_t FNumeroArticlePere;
    bool FEstDeploye;
    uint32_t NumeroRessource;
    QString StrNom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneAffichage, TAV_CHAMP(FEstCalcule), TAV_CHAMP(FValeurTri),
                             TAV_CHAMP(FVisible), TAV_CHAMP(FNumeroArticlePere),
                             TAV_CHAMP(FEstDeploye), TAV_CHAMP(NumeroRessource), TAV_CHAMP(StrNom))

inline TypeLigneAffichage Ligne(uint32_t ARessource, const QString &ANom, uint32_t APere = 0,
                                bool ADeploye = true) {
    TypeLigneAffichage r{};
    r.FVisible = true;
    r.FNumeroArticlePere = APere;
    r.FEstDeploye = ADeploye;
    r.NumeroRessource = ARessource;
    r.StrNom = ANom;
    return r;
}

// The rows in tree order by name; the visible ones (every ancestor visible and unfolded)
// in FOrdreAffichage.
class TAffichageEssai : public TXiC<TypeLigneAffichage> {
public:
    TIndexComparaison<TypeLigneAffichage> *FOrdreAffichage;
    TIndexComparaison<TypeLigneAffichage> *FOrdreTri;
    TIndexComparaison<TypeLigneAffichage> *FCleArticle;
    TIndexComparaison<TypeLigneAffichage> *FOrdreFils;
    TPtr<IChampTri> FChampTri;
    TPtr<IMajChampBool> FMajVisibilite;

    TAffichageEssai() : TXiC(QStringLiteral("TAffichageEssai")) {
        FOrdreAffichage =
            CreerIndex(false, {QStringLiteral("FValeurTri")}, QStringLiteral("FVisible"));
        FOrdreTri = CreerIndex(false, {QStringLiteral("FValeurTri")});
        FCleArticle = CreerIndex(true, {QStringLiteral("NumeroRessource")});
        FOrdreFils = CreerIndex(false, {QStringLiteral("FNumeroArticlePere")});
        FChampTri = CreerChampTriAvecParente(
            QStringLiteral("FValeurTri"), QStringLiteral("FNumeroArticlePere"),
            [](const TypeLigneAffichage &A, const TypeLigneAffichage &B) {
                return A.StrNom.compare(B.StrNom);
            });
        FMajVisibilite = CreerCalculChampBoolAvecParente(
            QStringLiteral("FVisible"), QStringLiteral("FNumeroArticlePere"),
            [this](uint32_t, const TypeLigneAffichage &ALigne) {
                const TypeLigneAffichage *pere = Get(ALigne.FNumeroArticlePere);
                return !pere || (pere->FVisible && pere->FEstDeploye);
            });
    }

    void MajTri() {
        FMajVisibilite->Calculer();
        FChampTri->Calculer();
    }
};

// The rows a table journals as changed, in order.
class TJournalEcritures : public IJournalXi {
public:
    TCardinalDynArray FModifies;
    void Noter(TCustomXi &, TypeOperationJournalXi AOperation, uint32_t ANumero,
               const void *) override {
        if (AOperation == TypeOperationJournalXi::ojModification) FModifies.append(ANumero);
    }
};

inline TCardinalDynArray Numeros(std::initializer_list<uint32_t> A) { return TCardinalDynArray(A); }
