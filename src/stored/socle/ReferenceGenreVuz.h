#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// A reference whose table a genre of the same record chooses, among the genres a set allows.
// A genre the set refuses gives 0 and "Article <ALibelle> inexistant pour le genre", whatever
// the identifier; an allowed genre is translated through its table with the reference's rule
// for 0, a genre without a table failing as a missing table does.

// Every genre: the genre's table alone decides (a value beyond the enumeration has none).
inline constexpr TEnsembleGenresVuz KTousGenresVuz = TEnsembleGenresVuz::Premiers(64);
// Every genre of a set as the older files held it, sixteen wide: an ordinal beyond is refused
// by the genre, one within it but without a table fails as a missing table.
inline constexpr TEnsembleGenresVuz KGenresSurSeizeVuz = TEnsembleGenresVuz::Premiers(16);

// The set of the listed ordinals.
template <class... E> constexpr TEnsembleGenresVuz GenresVuz(E... AGenres) {
    return {((uint64_t(1) << uint32_t(AGenres)) | ... | uint64_t(0))};
}

// One such reference of a relation: the in-memory number, the stored identifier, the record's
// genre, the genres allowed, the text of a refusal (the genre's name, or the whole text), the
// rule for 0, and whether genre 0 (the administration) is nobody.
template <class T, class TNet> struct TReferenceGenreVuz {
    uint32_t T::*Numero;
    uint32_t TNet::*Ident;
    uint32_t (*Genre)(const T &);
    TXiClientServeur_ *(*Table)(const TNetViVur &, uint32_t);
    TEnsembleGenresVuz Genres;
    const TChaineRessource *Refus;
    bool Obligatoire;
    bool RefusEntier = false;
    bool AdministrationPersonne = false;
};

// The genre field of a record, as an ordinal.
template <class T, auto AChamp> uint32_t GenreDeVuz(const T &AArticle) {
    return uint32_t(AArticle.*AChamp);
}
// The table of the school base registered for a genre of E.
template <class E> TXiClientServeur_ *TableDeGenreVuz(const TNetViVur &ANet, uint32_t AGenre) {
    return ANet.TableDeGenre<E>(AGenre);
}

template <class T, class TNet>
QString RefusGenreVuz(const TReferenceGenreVuz<T, TNet> &AReference) {
    if (!AReference.Refus) return QString();
    const QString texte = ChargerChaineRessourceTraduite(*AReference.Refus);
    return AReference.RefusEntier ? texte : TNetViVur::MessageGenreSansTable(texte);
}

template <class T, class TNet, size_t N>
void LireReferencesGenreVuz(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                            T &AArticle, const TReferenceGenreVuz<T, TNet> (&AReferences)[N]) {
    for (const TReferenceGenreVuz<T, TNet> &r : AReferences) {
        const uint32_t genre = r.Genre(AArticle);
        if (r.AdministrationPersonne && genre == 0) {
            AArticle.*r.Numero = 0;
            continue;
        }
        if (!r.Genres.Contient(genre)) {
            AjouterErreurDeserialisation(&ANet, AErreurs, RefusGenreVuz(r));
            AArticle.*r.Numero = 0;
            continue;
        }
        AArticle.*r.Numero = TraduireIdentEnNumero(r.Table(ANet, genre), AStocke.*r.Ident,
                                                   r.Obligatoire, &ANet, AErreurs);
    }
}

template <class T, class TNet, size_t N>
void EcrireReferencesGenreVuz(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const T &AArticle,
                              TNet &AStocke, const TReferenceGenreVuz<T, TNet> (&AReferences)[N]) {
    for (const TReferenceGenreVuz<T, TNet> &r : AReferences) {
        const uint32_t genre = r.Genre(AArticle);
        if (r.AdministrationPersonne && genre == 0) {
            AStocke.*r.Ident = 0;
            continue;
        }
        if (!r.Genres.Contient(genre)) {
            AjouterErreurSerialisation(&ANet, AErreurs, RefusGenreVuz(r));
            AStocke.*r.Ident = 0;
            continue;
        }
        AStocke.*r.Ident = TraduireNumeroEnIdent(r.Table(ANet, genre), AArticle.*r.Numero,
                                                 r.Obligatoire, &ANet, AErreurs);
    }
}

// What a layout may add once its fields are read: D::Completer, when D has one.
template <class D, class TNet, class T>
void CompleterVuz(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                  T &AArticle) {
    if constexpr (requires { D::Completer(ANet, AErreurs, AStocke, AArticle); })
        D::Completer(ANet, AErreurs, AStocke, AArticle);
}

// A relation with references by genre besides its plain ones: D gives D::References (possibly
// empty: D::SansReferences), D::Genres and D::CopierValeurs (the genres among them), in either
// direction for the current layout.
template <class T, class TNet, class D> class TNetRelationGenreVuz : public TNetViVurType<T, TNet> {
public:
    using TNetViVurType<T, TNet>::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, T &AArticle,
                            uint8_t) override {
        AArticle.Ident = ANet.Ident;
        D::CopierValeurs(ANet, AArticle);
        if constexpr (requires { D::References; })
            LireReferencesVuz(*this, AErreurs, ANet, AArticle, D::References);
        if constexpr (requires { D::Genres; })
            LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle, D::Genres);
        CompleterVuz<D>(*this, AErreurs, ANet, AArticle);
    }
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const T &AArticle, TNet &ANet, uint8_t,
                          uint32_t) override {
        ANet.Ident = AArticle.Ident;
        D::CopierValeurs(AArticle, ANet);
        if constexpr (requires { D::References; })
            EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, D::References);
        if constexpr (requires { D::Genres; })
            EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, D::Genres);
    }
};

// An older layout of such a relation, or of a plain one that completes its fields from the
// base (D::Completer): it only reads.
template <class T, class TNetAncien, class D>
class TNetRelationGenreAncienneVuz : public TNetViVurTypeAncien<T, TNetAncien> {
public:
    using TNetViVurTypeAncien<T, TNetAncien>::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNetAncien &ANet, T &AArticle,
                            uint8_t) override {
        AArticle.Ident = ANet.Ident;
        D::CopierValeurs(ANet, AArticle);
        if constexpr (requires { D::References; })
            LireReferencesVuz(*this, AErreurs, ANet, AArticle, D::References);
        if constexpr (requires { D::Genres; })
            LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle, D::Genres);
        CompleterVuz<D>(*this, AErreurs, ANet, AArticle);
    }
};
