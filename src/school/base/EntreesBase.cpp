#include "school/base/EntreesBase.h"

#include "school/base/ListeGenres.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeTables.h"

#include <vector>

namespace {

QStringList Arguments(const char *ATexte) {
    QStringList r;
    for (const QString &a : QString::fromLatin1(ATexte).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << a.trimmed();
    return r;
}

#define TAV_ENTREE_REEL(P, NOM, ENTETE, ...)                                                       \
    TEntreeBase{P, QStringLiteral(#NOM), true, QStringLiteral(ENTETE), Arguments(#__VA_ARGS__)},
#define TAV_ENTREE_ATTENTE(P, NOM, ...)                                                            \
    TEntreeBase{P, QStringLiteral(#NOM), false, QString(), Arguments(#__VA_ARGS__)},

#define TAV_ENUMERATION(E, VALEURS, AUCUNES)                                                       \
    TEnumerationGenre{QStringLiteral(#E), VALEURS, AUCUNES},
#define TAV_LIGNE_IGNOREE(E, VALEUR, NOM)
#define TAV_ENUMERATION_IGNOREE(E, VALEURS, AUCUNES)
#define TAV_LIGNE(E, VALEUR, NOM, REELLE)                                                          \
    TLigneGenre{QStringLiteral(#E), QStringLiteral(#VALEUR), QStringLiteral(#NOM), REELLE},
#define TAV_LIGNE_REELLE(E, VALEUR, NOM) TAV_LIGNE(E, VALEUR, NOM, true)
#define TAV_LIGNE_ATTENTE(E, VALEUR, NOM) TAV_LIGNE(E, VALEUR, NOM, false)

} // namespace

std::span<const TEntreeBase> EntreesParametres() {
    static const std::vector<TEntreeBase> e{
        TAV_LISTE_PARAMETRES(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)};
    return e;
}

std::span<const TEntreeBase> EntreesTables() {
    static const std::vector<TEntreeBase> e{TAV_LISTE_TABLES(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)};
    return e;
}

std::span<const TEnumerationGenre> EnumerationsGenres() {
    static const std::vector<TEnumerationGenre> e{
        TAV_LISTE_GENRES(TAV_ENUMERATION, TAV_LIGNE_IGNOREE, TAV_LIGNE_IGNOREE)};
    return e;
}

std::span<const TLigneGenre> LignesGenres() {
    static const std::vector<TLigneGenre> e{
        TAV_LISTE_GENRES(TAV_ENUMERATION_IGNOREE, TAV_LIGNE_REELLE, TAV_LIGNE_ATTENTE)};
    return e;
}
