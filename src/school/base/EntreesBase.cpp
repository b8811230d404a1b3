/*
 * Turns the macro lists that build the base into data that can be walked at run time. The macros
 * first write each entry as literals into constant arrays; the first call of each function
 * converts its array into Qt strings held in a static vector. The spans returned view those
 * vectors, so they stay valid until the program's static objects are destroyed and callers copy
 * nothing.
 */
#include "school/base/EntreesBase.h"

#include "school/base/ListeGenres.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeRequetes.h"
#include "school/base/ListeRequetesVisu.h"
#include "school/base/ListeTables.h"

#include <vector>

// The lists as plain texts first, turned into entries in a loop: one initializer of
// hundreds of entries built from strings is slow to compile.
namespace {

// Holds only numbers and pointers to literals, which lets the arrays be constexpr. A null Entete
// marks a pending entry.
struct TEntreeBrute {
    int Position;
    const char *Nom;
    const char *Entete;
    const char *Arguments;
    TypeGenreEntreeBase Genre;
};
struct TEnumerationBrute {
    const char *Nom;
    int NombreValeurs;
    int NombreAucunes;
};
struct TLigneBrute {
    const char *Enumeration;
    const char *Valeur;
    const char *Table;
    bool Reelle;
};

// Cuts at every comma, brackets included, so an argument in the lists must not contain one.
// "XiCours, ParametresSelonPays" gives two trimmed names, and an empty text gives an empty list.
QStringList Arguments(const char *ATexte) {
    QStringList r;
    for (const QString &a : QString::fromLatin1(ATexte).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << a.trimmed();
    return r;
}

// Reel is deduced from the presence of a header, so an entry of a layer above counts as real too;
// Genre tells the two apart.
std::vector<TEntreeBase> Entrees(std::span<const TEntreeBrute> ABrutes) {
    std::vector<TEntreeBase> r;
    for (const TEntreeBrute &b : ABrutes)
        r.push_back({b.Position, QString::fromLatin1(b.Nom), b.Entete != nullptr,
                     b.Entete ? QString::fromLatin1(b.Entete) : QString(), Arguments(b.Arguments),
                     b.Genre});
    return r;
}

// The # operator keeps names and arguments as written in the list, without expanding them; no
// arguments give "". The closing comma makes each expansion one array element.
#define TAV_ENTREE_REEL(P, NOM, ENTETE, ...)                                                       \
    TEntreeBrute{P, #NOM, ENTETE, #__VA_ARGS__, TypeGenreEntreeBase::Reelle},
#define TAV_ENTREE_ATTENTE(P, NOM, ...)                                                            \
    TEntreeBrute{P, #NOM, nullptr, #__VA_ARGS__, TypeGenreEntreeBase::EnAttente},
#define TAV_ENTREE_DESSUS(P, NOM, ENTETE, ...)                                                     \
    TEntreeBrute{P, #NOM, ENTETE, #__VA_ARGS__, TypeGenreEntreeBase::Dessus},
// The genre list mixes enumeration lines and value lines, so it is expanded twice below, each time
// with the other kind reduced to nothing.
#define TAV_ENUMERATION(E, VALEURS, AUCUNES) TEnumerationBrute{#E, VALEURS, AUCUNES},
#define TAV_ENUMERATION_IGNOREE(E, VALEURS, AUCUNES)
#define TAV_LIGNE_IGNOREE(E, VALEUR, NOM)
#define TAV_LIGNE_REELLE(E, VALEUR, NOM) TLigneBrute{#E, #VALEUR, #NOM, true},
#define TAV_LIGNE_ATTENTE(E, VALEUR, NOM) TLigneBrute{#E, #VALEUR, #NOM, false},

constexpr TEntreeBrute ParametresBruts[] = {
    TAV_LISTE_PARAMETRES(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)};
constexpr TEntreeBrute TablesBrutes[] = {TAV_LISTE_TABLES(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)};
constexpr TEntreeBrute RequetesBrutes[] = {
    TAV_LISTE_REQUETES(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE, TAV_ENTREE_DESSUS)};
constexpr TEntreeBrute RequetesVisuBrutes[] = {
    TAV_LISTE_REQUETES_VISU(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE, TAV_ENTREE_DESSUS)};
constexpr TEnumerationBrute EnumerationsBrutes[] = {
    TAV_LISTE_GENRES(TAV_ENUMERATION, TAV_LIGNE_IGNOREE, TAV_LIGNE_IGNOREE)};
// Reelle is true for exactly the lines that DeclarerTablesParGenre associates, and false for those
// it ignores.
constexpr TLigneBrute LignesBrutes[] = {
    TAV_LISTE_GENRES(TAV_ENUMERATION_IGNOREE, TAV_LIGNE_REELLE, TAV_LIGNE_ATTENTE)};

} // namespace

// The static vector is built once, on the first call, even with several threads; later calls view
// the same elements. The other functions below work alike.
std::span<const TEntreeBase> EntreesParametres() {
    static const std::vector<TEntreeBase> e = Entrees(ParametresBruts);
    return e;
}

std::span<const TEntreeBase> EntreesTables() {
    static const std::vector<TEntreeBase> e = Entrees(TablesBrutes);
    return e;
}

std::span<const TEntreeBase> EntreesRequetes() {
    static const std::vector<TEntreeBase> e = Entrees(RequetesBrutes);
    return e;
}

std::span<const TEntreeBase> EntreesRequetesVisu() {
    static const std::vector<TEntreeBase> e = Entrees(RequetesVisuBrutes);
    return e;
}

// The lambda is called at once, so the vector is filled in a loop and can still be const.
std::span<const TEnumerationGenre> EnumerationsGenres() {
    static const std::vector<TEnumerationGenre> e = [] {
        std::vector<TEnumerationGenre> r;
        for (const TEnumerationBrute &b : EnumerationsBrutes)
            r.push_back({QString::fromLatin1(b.Nom), b.NombreValeurs, b.NombreAucunes});
        return r;
    }();
    return e;
}

// Lines keep the order of the list, and each repeats its enumeration's name, which links it to an
// element of EnumerationsGenres.
std::span<const TLigneGenre> LignesGenres() {
    static const std::vector<TLigneGenre> e = [] {
        std::vector<TLigneGenre> r;
        for (const TLigneBrute &b : LignesBrutes)
            r.push_back({QString::fromLatin1(b.Enumeration), QString::fromLatin1(b.Valeur),
                         QString::fromLatin1(b.Table), b.Reelle});
        return r;
    }();
    return e;
}
