/*
 * Converts durations to text and back, in hour-minute, hour-minute-second, decimal-hour, sequence
 * and debug notations. A duration's value is a number of days, so writing multiplies by the units
 * in a day and reading divides by them (24, 1440 or 86400). The unit-based notations build their
 * character masks in the constructor and hand each text to a fresh TLecteurDuree, which returns a
 * signed total in the smallest unit. The decimal ones go through LireReel instead. Text that
 * cannot be read is reported as a returned error object, built by Echec, rather than thrown.
 */
#include "school/types/FormateurDuree.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/texte/Conversions.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

// The numbers in "%0:s" and "%1:s" are positions in the argument list of the Format calls below,
// so a translation may reorder the words, but the order of the arguments in those calls has to
// stay as it is.
TAV_RESSOURCE(FormateurDuree, RS_ChaineEnDureeImpossible,
              "Impossible de convertir en durée la chaîne \"%s\".")
TAV_RESSOURCE(FormateurDuree, RS_CaractereInattendu, "Caractère inattendu \"%0:s\" après \"%1:s\".")
TAV_RESSOURCE(FormateurDuree, RS_UniteInconnue,
              "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".")
TAV_RESSOURCE(FormateurDuree, RS_UniteInconnueAvecSecondes,
              "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".")
TAV_RESSOURCE(FormateurDuree, RS_SeparateurHoraireInconnu,
              "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".")
TAV_RESSOURCE(FormateurDuree, RS_NombreMinutesIncorrect, "Nombre de minutes incorrect \"%d\".")
TAV_RESSOURCE(FormateurDuree, RS_NombreSecondesIncorrect, "Nombre de secondes incorrect \"%d\".")
// The pattern of decimal hours: "0" digits, then "." and one "0" per decimal.
TAV_RESSOURCE(FormateurDuree, RS_FormatHeuresDecimales, "0.00")

namespace {

// The writers that answer the empty text test this before they compute whole units or decimals, so
// the arithmetic after it works on finite values.
bool EstIndefinieOuInfinie(TypeDuree ADuree) {
    return ADuree.EstIndefinie() || ADuree.EstInfinie();
}

// Two is a minimum width, not a cut: 5 gives "05". The callers pass remainders below 60, which
// always fit.
QString DeuxChiffres(int64_t AValeur) {
    return QStringLiteral("%1").arg(AValeur, 2, 10, QLatin1Char('0'));
}

// The digits grouped by three from the right.
QString TexteHeures(int64_t AHeures, const QString &ASeparateurMilliers) {
    // Expects a value that is not negative, as a minus sign would be counted as one more character
    // in the grouping. The callers pass magnitudes and leave the sign to Signer.
    const QString chiffres = QString::number(AHeures);
    QString r;
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        // A separator goes before a digit when the digits left, that one included, are a multiple
        // of three. In "12345" this happens at index 2, giving "12", the separator, then "345".
        // The test on i keeps "123" from starting with a separator.
        if (i > 0 && (chiffres.size() - i) % 3 == 0) r += ASeparateurMilliers;
        r += chiffres[i];
    }
    return r;
}

// The sign comes from the duration because ATexte is built from an absolute value. The blank after
// "-" can be read back: Lire skips blanks after the sign.
QString Signer(TypeDuree ADuree, const QString &ATexte) {
    return ADuree.EstNegative() ? QStringLiteral("- ") + ATexte : ATexte;
}

// The result is a set of characters to search in, not a text to show: "mn" gives "MNmn". A
// character without case just appears twice, which changes nothing in a set.
QString CasseDouble(const QString &ATexte) { return Majuscules(ATexte) + Minuscules(ATexte); }

// Compares whole units, so "MN" matches "mn" but "m" does not. Two empty texts are equal, which
// matters when the minute unit is empty.
bool MemeUnite(const QString &A, const QString &B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse) == 0;
}

// The runtime's general float form (15 significant digits), with the separator given.
QString TexteReelGeneral(double AValeur, QChar ASeparateurDecimal) {
    QString r = DoubleEnTexte(AValeur);
    r.replace(u'.', ASeparateurDecimal);
    return r;
}

// A number of the runtime's float notation, blanks around it allowed: a sign, digits with
// ASeparateurDecimal as decimal separator, an exponent. ASeparateurMilliers, when given, is
// skipped between two digits of the integer part, as "%n" writes it.
bool LireReel(const QString &ATexte, QChar ASeparateurDecimal, double &AValeur,
              QChar ASeparateurMilliers = QChar()) {
    // The text is checked by hand and copied into a plain ASCII form that std::from_chars accepts,
    // whatever the locale: "." as decimal separator, no leading "+", no thousands separators.
    const QString texte = ATexte.trimmed();
    QByteArray ascii;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    // The bound is tested first, so asking about i + 1 on the last character is allowed and
    // answers false.
    const auto estChiffre = [&](qsizetype AIndice) {
        return AIndice < n && texte[AIndice] >= u'0' && texte[AIndice] <= u'9';
    };
    // Copies a run of digits and returns how many it took, so the caller can tell "no digit" from
    // the digit 0. Separators are not counted.
    auto chiffres = [&](bool AMilliers) {
        qsizetype lus = 0;
        for (;;) {
            if (estChiffre(i)) {
                ascii += char(texte[i++].unicode());
                ++lus;
            } else if (AMilliers && lus > 0 && i < n && texte[i] == ASeparateurMilliers &&
                       estChiffre(i + 1)) {
                // The separator is dropped only with a digit on both sides. One at the start or
                // end of the digits stops the run and makes the final length test fail.
                ++i;
            } else {
                return lus;
            }
        }
    };
    if (i < n && (texte[i] == u'+' || texte[i] == u'-')) {
        // "+" is skipped without being copied because std::from_chars refuses a leading plus sign.
        if (texte[i] == u'-') ascii += '-';
        ++i;
    }
    // Digits on both sides of the decimal separator are added up, so ",5" and "5," are numbers
    // with a comma separator, while "," alone is refused.
    qsizetype mantisse = chiffres(!ASeparateurMilliers.isNull());
    if (i < n && texte[i] == ASeparateurDecimal) {
        ascii += '.';
        ++i;
        mantisse += chiffres(false);
    }
    if (mantisse == 0) return false;
    if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
        ascii += 'e';
        ++i;
        // Unlike the leading sign, a "+" in the exponent is accepted by std::from_chars and can be
        // copied as it is.
        if (i < n && (texte[i] == u'+' || texte[i] == u'-')) ascii += char(texte[i++].unicode());
        if (chiffres(false) == 0) return false;
    }
    // Anything left over makes the whole text invalid: "12x" is refused, not read as 12.
    if (i != n) return false;
    // A number outside the range of a double, such as "1e999", sets an error code here and is
    // refused. AValeur is then left unset, so callers must not use it after a false answer.
    const auto [fin, erreur] =
        std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), AValeur);
    return erreur == std::errc() && fin == ascii.constData() + ascii.size();
}

// A value with as many decimals as the pattern has after its point, in the locale's form.
QString FormaterSelonModele(const QString &AModele, double AValeur) {
    // With "0.00" the integer part is "0" and the decimals are "00", so the value is written with
    // two decimals. A pattern without a point gives none.
    const qsizetype point = AModele.indexOf(u'.');
    const QString entiers = point < 0 ? AModele : AModele.left(point);
    const QString decimales = point < 0 ? QString() : AModele.mid(point + 1);
    // The pattern is a translatable resource, so its shape is checked before use. "0,00" has no
    // point: the whole text counts as the integer part, its comma is neither "0" nor "#", and the
    // call throws.
    const bool valide = !entiers.isEmpty() &&
                        entiers.count(u'0') + entiers.count(u'#') == entiers.size() &&
                        decimales.count(u'0') == decimales.size();
    if (!valide) throw EConvertError(AModele);
    return Format(QStringLiteral("%.*f"), int(decimales.size()), AValeur);
}

TPtr<TErreurChaineEnDuree> Erreur(const QString &AChaine, const QString &ADetail = QString()) {
    return Creer<TErreurChaineEnDuree>(AChaine, ADetail);
}

TPtr<TErreurChaineEnDuree> Echec(const QString &AChaine, TypeDuree &ADuree,
                                 const QString &ADetail = QString()) {
    // Overwrites the caller's variable, so a value from an earlier reading cannot pass for the
    // result of a failed one.
    ADuree = DureeIndefinie;
    return Erreur(AChaine, ADetail);
}

// The reading of hours, minutes and (with a second unit) seconds. Each round reads a
// number, then a unit, then blanks and closing parentheses.
class TLecteurDuree {
public:
    TLecteurDuree(const QString &AChaine, const QString &AMasqueUnites,
                  const QString &AMasqueSeparateurMilliers)
        : FChaine(AChaine), FMasqueUnites(AMasqueUnites),
          FMasqueSeparateur(AMasqueSeparateurMilliers) {}

    // The total in the smallest unit (minutes, or seconds when AUniteSecondes is given),
    // or the detail of the error in ADetail (empty for the general message alone).
    bool Lire(const QString &AUniteHeures, const QString &AUniteMinutes,
              const QString *AUniteSecondes, int64_t &ATotal, QString &ADetail) {
        // Blanks and opening parentheses are skipped on both sides of the sign, so "(-2h05)" and
        // "- (2h05)" both work.
        Run(u" (");
        const QString signe = Run(u"+-");
        Run(u" (");
        // A flag means that the unit may no longer appear, not just that it was read. Reading a
        // smaller unit also sets the flags of the larger ones, which enforces the order hours,
        // minutes, seconds.
        std::array<bool, 3> lu{};
        std::array<int64_t, 3> valeurs{};
        enum { Heures, Minutes, Secondes };
        // "2h05" takes two rounds: 2 with "h", then 5 without unit. A character in none of the
        // sets does not move FPosition. That round counts as a 0 without unit, and the next one
        // finds the flag already set and returns false, so the loop ends.
        while (FPosition < FChaine.size()) {
            qsizetype separateur = -1;
            const int64_t nombre = Nombre(separateur);
            Run(u" ");
            const QString unite = Run(FMasqueUnites);
            const qsizetype parenthese = Fermeture();
            // A closing parenthesis is accepted only when nothing but blanks and other ")" follow.
            // "(2h)05" is refused, with "(2h" quoted as the text before it.
            if (parenthese >= 0 && FPosition < FChaine.size()) {
                ADetail =
                    Format(ChargerChaineRessourceTraduite(FormateurDuree_RS_CaractereInattendu),
                           QStringLiteral(")"), FChaine.left(parenthese));
                return false;
            }
            // Hours are tested before the separator check below, because they are the one unit
            // whose number may hold thousands separators.
            if (MemeUnite(unite, AUniteHeures)) {
                // Refuses hours given twice and also hours after minutes, as in "5mn 2h".
                if (lu[Heures]) return false;
                valeurs[Heures] = nombre;
                lu[Heures] = true;
                continue;
            }
            if (separateur >= 0) {
                ADetail =
                    Format(ChargerChaineRessourceTraduite(FormateurDuree_RS_CaractereInattendu),
                           QString(FChaine[separateur]), FChaine.left(separateur));
                return false;
            }
            // A number without unit belongs to the smallest unit in use: "5" is five minutes here,
            // but five seconds when AUniteSecondes is given.
            const bool minutes = AUniteSecondes
                                     ? MemeUnite(unite, AUniteMinutes)
                                     : unite.isEmpty() || MemeUnite(unite, AUniteMinutes);
            if (minutes) {
                if (lu[Minutes]) return false;
                // The limit holds without hours too: "75" is refused and has to be written "1h15".
                if (nombre >= 60) {
                    ADetail = Format(
                        ChargerChaineRessourceTraduite(FormateurDuree_RS_NombreMinutesIncorrect),
                        nombre);
                    return false;
                }
                valeurs[Minutes] = nombre;
                lu[Heures] = lu[Minutes] = true;
                continue;
            }
            // The unit can only hold characters of the mask, so what arrives here is a wrong
            // combination of them, such as "hn" for "h" and "mn". With an empty minute unit, the
            // hour unit acts as a plain separator, hence the other message.
            if (!AUniteSecondes) {
                ADetail =
                    AUniteMinutes.isEmpty()
                        ? Format(ChargerChaineRessourceTraduite(
                                     FormateurDuree_RS_SeparateurHoraireInconnu),
                                 unite, AUniteHeures)
                        : Format(ChargerChaineRessourceTraduite(FormateurDuree_RS_UniteInconnue),
                                 unite, AUniteHeures, AUniteMinutes);
                return false;
            }
            if (!unite.isEmpty() && !MemeUnite(unite, *AUniteSecondes)) {
                ADetail = Format(
                    ChargerChaineRessourceTraduite(FormateurDuree_RS_UniteInconnueAvecSecondes),
                    unite, AUniteHeures, AUniteMinutes, *AUniteSecondes);
                return false;
            }
            if (lu[Secondes]) return false;
            if (nombre >= 60) {
                ADetail = Format(
                    ChargerChaineRessourceTraduite(FormateurDuree_RS_NombreSecondesIncorrect),
                    nombre);
                return false;
            }
            valeurs[Secondes] = nombre;
            // Closes all three units: any further round fails on one of the flags or on its unit.
            lu = {true, true, true};
        }
        // No round ran: the text was empty or held just blanks, opening parentheses or signs. It
        // is an error, not a zero duration.
        if (!lu[Heures] && !lu[Minutes] && !lu[Secondes]) return false;
        // Counted on 64 bits: no total of 32-bit hours can overflow.
        ATotal = valeurs[Heures] * 60 + valeurs[Minutes];
        // 1h 05mn 09s gives 65 minutes, then 65 * 60 + 9 = 3909 seconds.
        if (AUniteSecondes) ATotal = ATotal * 60 + valeurs[Secondes];
        // The sign covers the whole total: "-1h30" is -90 minutes, not -60 + 30.
        if (signe == u"-") ATotal = -ATotal;
        return true;
    }

private:
    QString Run(QStringView ACaracteres) {
        // Takes the longest run of the given characters. With none it returns an empty text and
        // leaves FPosition alone, which is how optional parts are skipped.
        const qsizetype debut = FPosition;
        while (FPosition < FChaine.size() && ACaracteres.contains(FChaine[FPosition])) ++FPosition;
        return FChaine.mid(debut, FPosition - debut);
    }

    // The digits of a run of digits and thousands separators, as a 32-bit number (0 when
    // none or too large); ASeparateur receives the position of the first separator.
    int64_t Nombre(qsizetype &ASeparateur) {
        int64_t v = 0;
        bool depasse = false;
        while (FPosition < FChaine.size()) {
            const QChar c = FChaine[FPosition];
            if (c >= u'0' && c <= u'9') {
                v = v * 10 + (c.unicode() - u'0');
                if (v > std::numeric_limits<int32_t>::max()) {
                    depasse = true;
                    // Restarting from 0 keeps v small however many digits follow, so the 64-bit
                    // product cannot overflow. The remaining digits are still consumed, and the
                    // unit after them is found as usual.
                    v = 0;
                }
            } else if (FMasqueSeparateur.contains(c)) {
                // Whether a separator is allowed depends on the unit, which comes later in the
                // text. Its position is kept so that Lire can decide and quote it.
                if (ASeparateur < 0) ASeparateur = FPosition;
            } else {
                break;
            }
            ++FPosition;
        }
        return depasse ? 0 : v;
    }

    // Skips blanks and ")"; the position of the first ")", or -1.
    qsizetype Fermeture() {
        qsizetype r = -1;
        while (FPosition < FChaine.size() &&
               (FChaine[FPosition] == u' ' || FChaine[FPosition] == u')')) {
            if (FChaine[FPosition] == u')' && r < 0) r = FPosition;
            ++FPosition;
        }
        return r;
    }

    // These are references, not copies: the text and both masks must outlive the reader. Each
    // TryChaineEnDuree keeps its reader as a local variable, within the life of all three.
    const QString &FChaine;
    const QString &FMasqueUnites;
    const QString &FMasqueSeparateur;
    // Moves forward only and is not reset, so one reader serves for one call of Lire.
    qsizetype FPosition = 0;
};

} // namespace

namespace {
// The text is passed as an argument and the detail is appended after formatting, so a "%" typed by
// the user is not taken for a placeholder.
QString MessageErreurDuree(const QString &AChaine, const QString &ADetail) {
    QString r =
        Format(ChargerChaineRessourceTraduite(FormateurDuree_RS_ChaineEnDureeImpossible), AChaine);
    if (!ADetail.isEmpty()) r += u' ' + ADetail;
    return r;
}
} // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(bool AAutoLiberer) : TErreur(AAutoLiberer) {}

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString &AChaine, const QString &ADetail)
    : TErreur(MessageErreurDuree(AChaine, ADetail)) {}

TPtr<TErreurChaineEnDuree> TErreurChaineEnDuree::CreateFmt(const QString &AChaine,
                                                           const QString &AFormat,
                                                           const QVariantList &AArguments) {
    return Creer<TErreurChaineEnDuree>(AChaine, Format(AFormat, AArguments));
}

TCustomFormateurDuree::~TCustomFormateurDuree() = default;

// For "h" and "mn" the unit mask is "HhMNmn". The masks are computed once here, so a subclass that
// changes a unit or the separator must rebuild them too, or the reading will not recognise the new
// text.
TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(
    const QString &AUniteHeures, const QString &AUniteMinutes, const QString &ASeparateurMilliers)
    : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(CasseDouble(AUniteHeures) + CasseDouble(AUniteMinutes)),
      FMasqueSeparateurMilliers(CasseDouble(ASeparateurMilliers)) {}

QString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
    if (EstIndefinieOuInfinie(ADuree)) return QString();
    // The magnitude is split, because the remainder of a negative number is negative and would put
    // a second sign in the minutes. 125 minutes give 2 and 5, so "2h05".
    const int64_t m = std::abs(int64_t(ADuree.DureeEnUnites(1440)));
    return Signer(ADuree, TexteHeures(m / 60, FSeparateurMilliers) + FUniteHeures +
                              DeuxChiffres(m % 60) + FUniteMinutes);
}

TPtr<TErreurChaineEnDuree>
TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const QString &AChaine,
                                                   TypeDuree &ADuree) const {
    TLecteurDuree lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
    // Left without a value because Lire sets it only when it succeeds; the failure path returns
    // before it is read.
    int64_t minutes;
    QString detail;
    if (!lecteur.Lire(FUniteHeures, FUniteMinutes, nullptr, minutes, detail))
        return Echec(AChaine, ADuree, detail);
    // "2h05" gives 125 minutes, stored as 125 / 1440 of a day.
    ADuree = {double(minutes) / 1440};
    return nullptr;
}

// Works from seconds so that the division drops the rest instead of rounding up: 119 seconds give
// "0h 01". The inherited reading accepts the added blank, since blanks after a unit are skipped.
QString TFormateurDureeEnHeuresEtMinutesSansArrondi::DureeEnChaine(TypeDuree ADuree) const {
    if (EstIndefinieOuInfinie(ADuree)) return QString();
    const int64_t s = std::abs(int64_t(ADuree.DureeEnUnitesExactes(86400)));
    return Signer(ADuree, TexteHeures(s / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                              DeuxChiffres(s % 3600 / 60) + FUniteMinutes);
}

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const QString &AUniteHeures, const QString &AUniteMinutes, const QString &AUniteSecondes,
    const QString &ASeparateurMilliers)
    : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(CasseDouble(AUniteHeures) + CasseDouble(AUniteMinutes) +
                    CasseDouble(AUniteSecondes)),
      FMasqueSeparateurMilliers(CasseDouble(ASeparateurMilliers)) {}

QString TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
    if (EstIndefinieOuInfinie(ADuree)) return QString();
    // 3909 seconds split into 3909 / 3600 = 1, 3909 % 3600 / 60 = 5 and 3909 % 60 = 9, written "1h
    // 05mn 09s" with those units.
    const int64_t s = std::abs(int64_t(ADuree.DureeEnUnitesExactes(86400)));
    return Signer(ADuree, TexteHeures(s / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                              DeuxChiffres(s % 3600 / 60) + FUniteMinutes + u' ' +
                              DeuxChiffres(s % 60) + FUniteSecondes);
}

TPtr<TErreurChaineEnDuree>
TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const QString &AChaine,
                                                             TypeDuree &ADuree) const {
    TLecteurDuree lecteur(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
    int64_t secondes;
    QString detail;
    // Passing the address of the second unit makes Lire count in seconds and give them the numbers
    // without unit; the division below must therefore use 86400.
    if (!lecteur.Lire(FUniteHeures, FUniteMinutes, &FUniteSecondes, secondes, detail))
        return Echec(AChaine, ADuree, detail);
    ADuree = {double(secondes) / 86400};
    return nullptr;
}

QString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
    if (EstIndefinieOuInfinie(ADuree)) return QString();
    return FormaterSelonModele(
        ChargerChaineRessourceTraduite(FormateurDuree_RS_FormatHeuresDecimales),
        ADuree.Valeur * 24);
}

TPtr<TErreurChaineEnDuree>
TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const QString &AChaine,
                                                        TypeDuree &ADuree) const {
    double heures;
    // No thousands separator is passed, so a grouped number is refused. Just the locale's decimal
    // separator is accepted: where it is a comma, "1.5" is an error.
    if (!LireReel(AChaine, ParametresLocale().SeparateurDecimal, heures))
        return Echec(AChaine, ADuree);
    ADuree = {heures / 24};
    return nullptr;
}

// Has no test for undefined or infinite values of its own: the base method applies it to the
// converted duration.
QString TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
    return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(DureeEnHeuresEtCentiemes(ADuree));
}

TPtr<TErreurChaineEnDuree>
TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const QString &AChaine,
                                                     TypeDuree &ADuree) const {
    double heures;
    if (!LireReel(AChaine, ParametresLocale().SeparateurDecimal, heures))
        return Echec(AChaine, ADuree);
    // Dividing by 24 would turn "0,02" into 1.2 minutes; this conversion brings it back to the
    // whole minute it stands for.
    ADuree = {HeuresCentiemesVersDuree(heures)};
    return nullptr;
}

QString TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
    if (EstIndefinieOuInfinie(ADuree)) return QString();
    // 2400 is the number of hundredths of an hour in a day. One hour and a half gives 150, then
    // 1.5, and the general float form writes no trailing zeros.
    const int32_t centiemes = DureeEnHeuresEtCentiemes(ADuree).DureeEnUnites(2400);
    return TexteReelGeneral(double(centiemes) / 100, ParametresLocale().SeparateurDecimal);
}

QString TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) const {
    // A zero length is tested here because it is the divisor below. With a length of 55, a
    // duration of 110 minutes gives "2,00".
    if (EstIndefinieOuInfinie(ADuree) || FDureeSequence == 0) return QString();
    return Format(QStringLiteral("%n"), ADuree.Valeur * 1440 / FDureeSequence);
}

TPtr<TErreurChaineEnDuree> TFormateurDureeEnSequences::TryChaineEnDuree(const QString &AChaine,
                                                                        TypeDuree &ADuree) const {
    double sequences;
    const TParametresLocale &parametres = ParametresLocale();
    // "%n" groups the thousands when writing, so the separator is passed here for the reading to
    // accept that text.
    if (!LireReel(AChaine, parametres.SeparateurDecimal, sequences, parametres.SeparateurMilliers))
        return Echec(AChaine, ADuree);
    // Rounding to whole minutes undoes the loss from the two decimals. With a length of 55, 73
    // minutes are written "1,33"; read back, 1.33 * 55 = 73.15 becomes 73 again.
    ADuree = {std::nearbyint(sequences * FDureeSequence) / 1440};
    return nullptr;
}

QString TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
    if (ADuree.EstIndefinie()) return QStringLiteral("NAN");
    if (ADuree.EstPlusInfinie()) return QStringLiteral("+ infini");
    if (ADuree.EstMoinsInfinie()) return QStringLiteral("- infini");
    QString r = TexteReelGeneral(ADuree.Valeur, u'.') + QStringLiteral(" soit");
    int64_t ms = ADuree.DureeEnUnites(86400000);
    // The loop below skips units whose count is zero, so a zero duration would end with no unit at
    // all without this case.
    if (ms == 0) return r + QStringLiteral(" 0 milliseconde");
    if (ms < 0) {
        r += u"- ";
        ms = -ms;
    }
    struct TUnite {
        int64_t Millisecondes;
        const char16_t *Singulier;
        const char16_t *Pluriel;
    };
    // Must stay sorted from largest to smallest, as each unit takes its share of what the previous
    // ones left.
    static constexpr std::array<TUnite, 5> unites{{{86400000, u"jour", u"jours"},
                                                   {3600000, u"heure", u"heures"},
                                                   {60000, u"minute", u"minutes"},
                                                   {1000, u"seconde", u"secondes"},
                                                   {1, u"milliseconde", u"millisecondes"}}};
    for (const TUnite &u : unites) {
        // For 1.5 days, 129600000 ms give 1 day and leave 43200000, which gives 12 hours and
        // leaves 0; the smaller units are then not written.
        const int64_t n = ms / u.Millisecondes;
        ms %= u.Millisecondes;
        if (n == 1)
            r += QStringLiteral(" 1 ") + QString::fromUtf16(u.Singulier);
        else if (n > 1)
            r += u' ' + QString::number(n) + u' ' + QString::fromUtf16(u.Pluriel);
    }
    return r;
}

TPtr<TErreurChaineEnDuree> TFormateurDureePourDebogage::TryChaineEnDuree(const QString &AChaine,
                                                                         TypeDuree &ADuree) const {
    // The three special texts must match exactly, case and blank included. They are tested before
    // the cut at the first blank, which would reduce "+ infini" to "+", not a number.
    if (AChaine == u"NAN")
        ADuree = DureeIndefinie;
    else if (AChaine == u"+ infini")
        ADuree = {std::numeric_limits<double>::infinity()};
    else if (AChaine == u"- infini")
        ADuree = {-std::numeric_limits<double>::infinity()};
    else {
        // Only the number before the first blank is read: "1.5 soit 1 jour 12 heures" gives 1.5,
        // and the words after it are not checked. That number has 15 significant digits, so the
        // last bits of the original value may differ.
        const qsizetype blanc = AChaine.indexOf(u' ');
        double jours;
        if (!LireReel(blanc < 0 ? AChaine : AChaine.left(blanc), u'.', jours))
            return Echec(AChaine, ADuree);
        ADuree = {jours};
    }
    return nullptr;
}
