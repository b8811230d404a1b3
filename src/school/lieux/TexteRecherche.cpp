/*
 * Reduces names to comparable lower-case words, then scores two names by how many words of one
 * occur in the other. Both texts go through the same normalisation before being cut into sets of
 * words, and the comparison is tried in both directions.
 */
#include "school/lieux/TexteRecherche.h"

#include "core/conteneurs/EnsembleString.h"
#include "core/socle/Locale.h"
#include "core/texte/ExpressionReguliere.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// A compiled expression serves one thread at a time.
const TExpressionReguliere &Expression(int AIndice) {
    thread_local const TExpressionReguliere e[] = {
        TExpressionReguliere(u"[éèêë]"_s),
        TExpressionReguliere(u"[ùûü]"_s),
        TExpressionReguliere(u"[îï]"_s),
        TExpressionReguliere(u"[âàä]"_s),
        TExpressionReguliere(u"[ôö]"_s),
        TExpressionReguliere(u"ç"_s),
        TExpressionReguliere(uR"([()?"',.&%\-_~*+\[\]^$|{}\\<>@/])"_s),
        TExpressionReguliere(u"[ ]+[eadl]{1}[aneul]{0,1}[xs]{0,1}[ ]+"_s),
    };
    return e[AIndice];
}

// Entry i replaces what expression i matches, so both tables keep the same order and length, which
// the loop bound 8 repeats.
constexpr const char16_t *Remplacements[] = {u"e", u"u", u"i", u"a", u"o", u"c", u" ", u" "};

TypeEnsembleString Mots(const QString &ATexteNormalise) {
    TypeEnsembleString mots;
    for (const QString &mot : ATexteNormalise.split(u' ', Qt::SkipEmptyParts)) mots.Add(mot);
    return mots;
}

int32_t NombreTrouves(const TypeEnsembleString &AMots, const QString &AAutreTexte) {
    int32_t n = 0;
    for (int32_t i = 0; i < AMots.Count(); ++i) {
        const QString &mot = AMots.GetVal(i);
        const bool chiffre =
            std::any_of(mot.begin(), mot.end(), [](QChar c) { return c.isDigit(); });
        // The word can serve as an expression unescaped because normalisation has already turned
        // the special characters into blanks.
        if (TExpressionReguliere(chiffre ? mot : mot + u"[sx]{0,1}"_s).Correspond(AAutreTexte)) ++n;
    }
    return n;
}
} // namespace

QString NormaliserTexteRecherche(const QString &ATexte) {
    QString r = Minuscules(ATexte);
    // Order matters: punctuation becomes blanks before articles are sought between blanks.
    // "Val-d'Oise" becomes "val d oise", then "val oise".
    for (int i = 0; i < 8; ++i)
        r = Expression(i).Remplacer(r, QString::fromUtf16(Remplacements[i]));
    return r;
}

bool TextesSimilaires(const QString &ATexteA, const QString &ATexteB, double APourcentage) {
    const QString a = NormaliserTexteRecherche(ATexteA);
    const QString b = NormaliserTexteRecherche(ATexteB);
    const TypeEnsembleString motsA = Mots(a), motsB = Mots(b);
    // With 3 and 2 distinct words at 50 %, the threshold is 1.5, so two words must be found.
    const double seuil = std::max(motsA.Count(), motsB.Count()) * APourcentage / 100;
    const int32_t deA = NombreTrouves(motsA, b);
    if (deA > 0 && deA >= seuil) return true;
    // The search isn't symmetric: "villeneuve" isn't found in "ville", but "ville" is found in
    // "villeneuve". The test above zero keeps two empty texts, whose threshold is 0, from
    // matching.
    const int32_t deB = NombreTrouves(motsB, a);
    return deB > 0 && deB >= seuil;
}
