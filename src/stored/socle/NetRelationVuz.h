#pragma once

#include "stored/socle/NetViVur.h"

#include "data/net/NetXiTrans.h"

#include "school/base/BaseViVur.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// What the relation tables share: a record of references, each from a stored identifier to an
// article number of the school table it points to, and plain values copied as they are.

// One reference: the in-memory number, the stored identifier, the school table it points to,
// and whether 0 (or an identifier of no row) is a fault.
template <class T, class TNet> struct TReferenceVuz {
    uint32_t T::*Numero;
    uint32_t TNet::*Ident;
    const TXiClientServeur_ *(*Table)(const TBaseViVur &);
    bool Obligatoire;
};

// The table a field of the school base holds.
template <auto AChamp> const TXiClientServeur_ *TableVuz(const TBaseViVur &ABase) {
    return ABase.*AChamp;
}

template <class T, class TNet, size_t N>
void LireReferencesVuz(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                       T &AArticle, const TReferenceVuz<T, TNet> (&AReferences)[N]) {
    for (const TReferenceVuz<T, TNet> &r : AReferences)
        AArticle.*r.Numero =
            TraduireIdentEnNumero(ANet.BaseViVur() ? r.Table(*ANet.BaseViVur()) : nullptr,
                                  AStocke.*r.Ident, r.Obligatoire, &ANet, AErreurs);
}

template <class T, class TNet, size_t N>
void EcrireReferencesVuz(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const T &AArticle,
                         TNet &AStocke, const TReferenceVuz<T, TNet> (&AReferences)[N]) {
    for (const TReferenceVuz<T, TNet> &r : AReferences)
        AStocke.*r.Ident =
            TraduireNumeroEnIdent(ANet.BaseViVur() ? r.Table(*ANet.BaseViVur()) : nullptr,
                                  AArticle.*r.Numero, r.Obligatoire, &ANet, AErreurs);
}

// The genres a reference allows, as a bit set over their ordinals: an ordinal beyond the
// set's width is never allowed, whatever byte a file holds.
struct TEnsembleGenresVuz {
    uint64_t Bits;
    constexpr bool Contient(uint32_t AGenre) const {
        return AGenre < 64 && ((Bits >> AGenre) & 1u);
    }
    // The first ANombre ordinals.
    static constexpr TEnsembleGenresVuz Premiers(uint32_t ANombre) {
        return {ANombre >= 64 ? ~uint64_t(0) : (uint64_t(1) << ANombre) - 1};
    }
};

// A required reference whose table the genre chooses, among the genres AGenres allows: a genre
// not allowed, or without a table, gives 0 and "Article <ALibelle> inexistant pour le genre".
template <class E>
uint32_t LireReferenceGenreVuz(const TNetViVur &ANet, TEnsembleGenresVuz AGenres, uint32_t AGenre,
                               uint32_t AIdent, const QString &ALibelle, TPtr<IErreur> &AErreurs) {
    return ANet.TraduireIdentParTable(AGenres.Contient(AGenre) ? ANet.TableDeGenre<E>(AGenre)
                                                               : nullptr,
                                      AIdent, true, ALibelle, AErreurs);
}
template <class E>
uint32_t EcrireReferenceGenreVuz(const TNetViVur &ANet, TEnsembleGenresVuz AGenres, uint32_t AGenre,
                                 uint32_t ANumero, const QString &ALibelle,
                                 TPtr<IErreur> &AErreurs) {
    return ANet.TraduireNumeroParTable(AGenres.Contient(AGenre) ? ANet.TableDeGenre<E>(AGenre)
                                                                : nullptr,
                                       ANumero, true, ALibelle, AErreurs);
}

// The stored form of a relation whose record is its identifier, its references and plain
// values: D gives the references (D::References, an array) and copies the plain values in
// either direction (D::CopierValeurs, from the stored record or from the article).
template <class T, class TNet, class D> class TNetRelationVuz : public TNetViVurType<T, TNet> {
public:
    using TNetViVurType<T, TNet>::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, T &AArticle,
                            uint8_t) override {
        AArticle.Ident = ANet.Ident;
        D::CopierValeurs(ANet, AArticle);
        LireReferencesVuz(*this, AErreurs, ANet, AArticle, D::References);
    }
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const T &AArticle, TNet &ANet, uint8_t,
                          uint32_t) override {
        ANet.Ident = AArticle.Ident;
        D::CopierValeurs(AArticle, ANet);
        EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, D::References);
    }
};

// An older layout of such a relation: it only reads, and D::CopierValeurs gives the fields the
// layout lacks their values.
template <class T, class TNetAncien, class D>
class TNetRelationAncienneVuz : public TNetViVurTypeAncien<T, TNetAncien> {
public:
    using TNetViVurTypeAncien<T, TNetAncien>::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNetAncien &ANet, T &AArticle,
                            uint8_t) override {
        AArticle.Ident = ANet.Ident;
        D::CopierValeurs(ANet, AArticle);
        LireReferencesVuz(*this, AErreurs, ANet, AArticle, D::References);
    }
};

// A relation without plain values.
struct TSansValeursVuz {
    template <class A, class B> static void CopierValeurs(const A &, B &) {}
};
