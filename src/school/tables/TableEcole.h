#pragma once

#include "core/comparaisons/Comparaisons.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/socle/Locale.h"
#include "core/systeme/InformationApplication.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

class TCustomXi;
struct TChaineRessource;

// What every school table shares beyond the table layer.

// Gives one field of ATable's own field descriptions the comparer AComparateur, so that the
// indexes declared after it on that field use it; other tables of the same record keep the
// type's comparer. Raises EExceptionErreurCreationIndex when the record has no such field.
void DefinirComparateurChamp(TCustomXi &ATable, const QString &AChamp,
                             TComparaisonAdresses AComparateur);

// Two texts by their code units, case and accents included: the comparer of a text field
// whose exact key must tell apart texts differing by case only (the layer's text comparison
// ignores case).
int32_t ComparerTexteAvecCasse(const void *A, const void *B);

// The repair of a stored row refused as a duplicate: the colliding text becomes
// "<text>_<braced new GUID>", which no other row holds.
QString TexteDedoublonne(const QString &ATexte);

// One field of a record a table lookup returned, or ASiAbsent when the row does not exist.
template <class T, class V>
V ChampOu(const T *ARecord, V T::*AChamp, std::type_identity_t<V> ASiAbsent = V{}) {
    return ARecord ? ARecord->*AChamp : ASiAbsent;
}

// Numbers gathered from several lookups made into a set: ascending, without repeats.
inline void TrierSansDoublons(TCardinalDynArray &ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// A reference by the genre of an author (TypeGenreIndividuAuteur in AChampGenre): ANumero
// names a row of the table the base associates with that genre; a genre without a table
// (the administration) leaves the number unchecked. AGenresAdmis, when not empty, are the only
// genres the checked creation and change accept: those the table's stored form keeps, so that
// no row a user makes is lost at the next save and read.
void DeclarerReferenceAuteur(TXiClientServeur_ &ATable, const QString &AChampNumero,
                             const QString &AChampGenre, bool ANullAutorise,
                             std::initializer_list<TypeGenreIndividuAuteur> AGenresAdmis = {});

// The row ANumero, or ATable's default record when it does not exist (0 included). X is the
// table's own class, whose default record is public.
template <class X> auto LigneOuParDefaut(const X &ATable, uint32_t ANumero) {
    using T = std::remove_cvref_t<decltype(*ATable.Get(ANumero))>;
    if (const T *r = ATable.Get(ANumero)) return *r;
    T defaut;
    ATable.ValeursParDefautDe(defaut);
    return defaut;
}

// A key lookup on one field: a cleared record holding AValeur in AChamp, compared on the
// first ANombre key fields of AIndex (0 for all of them). The first row in index order, 0
// when none.
template <class T, class V>
uint32_t NumeroDeChamp(const TIndexComparaison<T> &AIndex, V T::*AChamp,
                       const std::type_identity_t<V> &AValeur, int32_t ANombre = 0) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex.NumeroDeCle(&cle, ANombre);
}
// Every row of that key, in index order.
template <class T, class V>
TCardinalDynArray NumerosDeChamp(const TIndexComparaison<T> &AIndex, V T::*AChamp,
                                 const std::type_identity_t<V> &AValeur, int32_t ANombre = 0) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex.NumerosDeCle(&cle, ANombre);
}

// The origin key of a table with predefined rows: every origin but the user's (ordinal 0)
// once, the user's rows left out.
template <class T> TIndexComparaison<T> *CreerIndexOrigineCreation(TXiClientServeur<T> &ATable) {
    return ATable.CreerIndexAvecMode(AdapterModeIndex<T>([](const T &A) {
                                         return A.OrigineCreation == decltype(A.OrigineCreation){}
                                                    ? TypeModeIndexation::modeNonIndexe
                                                    : TypeModeIndexation::modeUnique;
                                     }),
                                     {QStringLiteral("OrigineCreation")});
}

// N cells of ATable's own state (the reserved rows of several origins). The cells cannot be
// copied or moved: each is made in place, tied to the table.
template <size_t N>
std::array<TCelluleTransactionnelle, N> CellulesTransactionnelles(TCustomXi &ATable) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<TCelluleTransactionnelle, N>{
            {(void(I), TCelluleTransactionnelle(ATable))...}};
    }
    (std::make_index_sequence<N>());
}

// The predefined row of AOrigine through an origin key: 0 unless the key's mode for that
// origin alone is unique, so that a user's origin (left out, or held as duplicates) never
// answers a row.
template <class T, class V>
uint32_t NumeroDOrigine(const TIndexComparaison<T> &AIndex, const V &AOrigine) {
    T cle{};
    cle.OrigineCreation = AOrigine;
    if (AIndex.ModeDe(&cle) != TypeModeIndexation::modeUnique) return 0;
    return AIndex.NumeroDeCle(&cle);
}

// The rows of a table of people whose Nom and Prenom equal ANom and APrenom once every
// character of ACaracteres is taken out of all four, case and accents ignored; in table order.
// A walk of every row: the texts compared are not those of any key.
template <class T>
TypeListeCardinal NumerosDeNomEtPrenomSansCaracteres(const TXiClientServeur<T> &ATable,
                                                     const QString &ANom, const QString &APrenom,
                                                     const QString &ACaracteres) {
    const auto sans = [&](QString ATexte) {
        for (const QChar c : ACaracteres) ATexte.remove(c);
        return ATexte;
    };
    const QString nom = sans(ANom), prenom = sans(APrenom);
    TypeListeCardinal r;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        const T *ligne = ATable.Get(n);
        if (ComparerTexteSansCasseNiAccents(sans(ligne->Nom), nom) == 0 &&
            ComparerTexteSansCasseNiAccents(sans(ligne->Prenom), prenom) == 0)
            r.Add(n);
    }
    return r;
}

// The translated text of ATextes[AIndice]: the labels of an enumeration by ordinal. Empty
// for a null entry and past the end.
QString TexteRessourceDe(std::span<const TChaineRessource *const> ATextes, size_t AIndice);

// The application-information service of ATable's base (among the base's extensions), else
// of the process registry; nil when neither has one. A table outside a base asks the
// registry only.
TPtr<IInformationApplication> ObtenirInformationApplication(const TXiClientServeur_ &ATable);
