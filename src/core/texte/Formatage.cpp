/*
 * Builds short texts for display: joined lists, fixed-width fields, numbered names, plural
 * sentences and day names. Functions that take a QString reference change the caller's text in
 * place; the others return a new one. The plural functions choose a resource string from the
 * counts, load its translation and format it. Bad input is answered in different ways: an index,
 * code or day out of range raises, a count below 1 gives an empty text, and NomNumerote puts its
 * failure in the name it returns.
 */
#include "core/texte/Formatage.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/texte/Chaine.h"
#include "core/texte/Conversions.h"

#include <QRegularExpression>

bool TextesDifferents(const QString &A, const QString &B) {
    return ComparerTexteSansCasseNiAccents(A.trimmed(), B.trimmed()) != 0;
}

void AjouterChaineNonVideAvecSeparateur(QString &ATexte, const QString &AAjout,
                                        const QString &ASeparateur) {
    if (!AAjout.isEmpty()) AjouterAvecSeparateur(ATexte, AAjout, ASeparateur);
}

void JoindreNonVides(QString &ATexte, const QStringList &ATableau, qsizetype AHigh,
                     const QString &ASeparateur) {
    // AHigh is the last index, not a count: -1 suits an empty list and joins nothing. The test
    // precedes the loop, so ATexte is untouched when it raises.
    if (AHigh >= ATableau.size()) LeverErreurEtendue();
    // What ATexte already holds stays in front. From an empty ATexte, "a", "" and "b" with ", "
    // give "a, b".
    for (qsizetype i = 0; i <= AHigh; ++i)
        AjouterChaineNonVideAvecSeparateur(ATexte, ATableau[i], ASeparateur);
}

void AjouterSiNonVide(bool ACondition, QString &ATexte, const QString &AAjout) {
    // The condition looks at the text already built, so AAjout can be a separator or ending that
    // must not stand alone.
    if (ACondition && !ATexte.isEmpty()) ATexte += AAjout;
}

QString FractionEnTexte(int64_t ANumerateur, int64_t ADenominateur, bool ACompact) {
    // The fraction is not reduced: 2 and 4 give "2/4".
    return QString::number(ANumerateur) + (ACompact ? QStringLiteral("/") : QStringLiteral(" / ")) +
           QString::number(ADenominateur);
}

QString AjusterLongueur(const QString &ATexte, qsizetype ALongueur, QChar ACaractere) {
    if (ALongueur <= 0) return {};
    if (ATexte.size() >= ALongueur) return ATexte.left(ALongueur);
    // "abc" on 5 units with "." becomes "abc..".
    return ATexte + QString(ALongueur - ATexte.size(), ACaractere);
}

QString TexteAvantDernierDelimiteur(const QString &ATexte, const QString &ADelimiteurs) {
    // Stops at index 1, so a leading delimiter is never a cut. With "/." as delimiters, "a/b.c"
    // gives "a/b" and "/abc" stays whole.
    for (qsizetype i = ATexte.size() - 1; i > 0; --i)
        if (ADelimiteurs.contains(ATexte[i])) return ATexte.left(i);
    return ATexte;
}

QString NomNumerote(const QString &ANom, qsizetype ALongueurMax, int64_t ANumero, int ANbChiffres) {
    const QString numero = QString::number(ANumero);
    // A number that needs more than ANbChiffres digits would not fit its field.
    if (ALongueurMax <= ANbChiffres || ANumero < 0 || numero.size() > ANbChiffres)
        return (ANom + QStringLiteral("_ERREUR")).left(std::max<qsizetype>(ALongueurMax, 0));
    // Compiled once and kept. The greedy group removes only the last number, "Lot_3_12" giving
    // "Lot_3", and the option lets the name contain line breaks.
    static const QRegularExpression finNumerotee(QStringLiteral("^(.*)_\\d+$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = finNumerotee.match(ANom);
    // Keeps room for "_" and the digits; the test above ensures that this length is not negative.
    // "Facture_7" with a maximum of 10, number 12 and 3 digits is cut to "Factur", giving
    // "Factur_012".
    const QString base = (m.hasMatch() ? m.captured(1) : ANom).left(ALongueurMax - ANbChiffres - 1);
    return base + u'_' + numero.rightJustified(ANbChiffres, u'0');
}

int ConversionAlignement(int ACode) {
    // Swaps 1 with 2 and 5 with 6 and leaves the rest, so applying it twice gives the first code
    // back.
    static constexpr int table[8] = {0, 2, 1, 3, 4, 6, 5, 7};
    if (ACode < 0 || ACode > 7) LeverErreurEtendue();
    return table[ACode];
}

QString TexteSelonNombre(const TChaineRessource &ARsPluriel, const TChaineRessource &ARsSingulier,
                         int64_t N, int64_t M) {
    if (N <= 0) return {};
    // N alone picks the string: N = 1 with M = 5 takes the singular.
    return Format(ChargerChaineRessourceTraduite(N == 1 ? ARsSingulier : ARsPluriel), N, M);
}

QString TexteSelonNombreOuUnique(const TChaineRessource &ARsPluriel,
                                 const TChaineRessource &ARsSingulier,
                                 const TChaineRessource &ARsUnique, int64_t N, int64_t M) {
    // Tested first, because TexteSelonNombre would take the singular for this case.
    if (N == 1 && M == 1) return ChargerChaineRessourceTraduite(ARsUnique);
    return TexteSelonNombre(ARsPluriel, ARsSingulier, N, M);
}

QString TexteSelonDeuxNombres(const TChaineRessource &ARs11, const TChaineRessource &ARs1M,
                              const TChaineRessource &ARsN1, const TChaineRessource &ARsNM,
                              int64_t N, int64_t M) {
    if (N < 1 || M < 1) return {};
    // Must precede the next two tests, as either would also accept 1 and 1.
    if (N == 1 && M == 1) return ChargerChaineRessourceTraduite(ARs11);
    if (N == 1) return Format(ChargerChaineRessourceTraduite(ARs1M), M);
    if (M == 1) return Format(ChargerChaineRessourceTraduite(ARsN1), N);
    return Format(ChargerChaineRessourceTraduite(ARsNM), N, M);
}

QString TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const QString &ATexte) {
    QString r = ATexte.trimmed();
    // Only these four characters go, so a "+" stays: "+33 1.23-45" becomes "+3312345".
    SupprimerCaracteres(r, QStringLiteral(" ./-"));
    return r;
}

QString TUtilitaireJourSemaine::JourToStr(int AJour, int ADecalage, bool ALong) {
    int jour = AJour + ADecalage;
    // Wraps one week at most, and only upward: 7 + 1 gives day 1, while 1 - 1 gives 0 and raises.
    if (jour > 7) jour -= 7;
    if (jour < 1 || jour > 7) LeverErreurEtendue();
    const TParametresLocale &locale = ParametresLocale();
    return (ALong ? locale.NomsJoursLongs : locale.NomsJoursCourts)[size_t(jour - 1)];
}

int TUtilitaireChaine::ConvertirPourParseurStrHeures(const QString &ATexte, int ANombre,
                                                     QList<int32_t> &AValeurs) {
    AValeurs.clear();
    if (ATexte.isEmpty()) return 0;
    const QStringList parties = ATexte.split(u'-');
    // The zeros are laid down first and the accepted values overwrite them from the front. A
    // negative ANombre gives an empty list and no pass of the loop.
    AValeurs.fill(0, std::max(ANombre, 0));
    int stockes = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(parties.size(), ANombre); ++i) {
        int32_t valeur = 0;
        // A refused part leaves no gap but still uses up one of the ANombre places: "8-x-12" gives
        // 8, 12, 0 for three and 8, 0 for two.
        if (EssayerTexteEnInt32(parties[i], valeur) && valeur >= 1) AValeurs[stockes++] = valeur;
    }
    return stockes;
}
