/*
 * Converts between minutes, hundredths of an hour, day fractions and their texts, and builds the
 * formats of a date field. Times read from a TDateTime go through DecoderHeure, which rounds to
 * the millisecond before splitting, so the callers share one rounding rule. Times going back are
 * built by EncoderHeures. Texts of TCustomTime use separators stored by Initialiser, which
 * therefore has to run first, while the free functions ask ParametresLocale at each call.
 */
#include "core/dates/Times.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/socle/TracerModule.h"
#include "core/texte/Chaine.h"

#include <cmath>
#include <cstdlib>

TAV_RESSOURCE(Times, RS_HeureIncorrecte, "Argument incorrect pour le codage de l'heure")

namespace {

constexpr int64_t MillisecondesParJour = 86400000;

// The time part of a date-time, rounded to the millisecond as the runtime does.
struct THeure {
    int64_t Jours;
    int Heures, Minutes, Secondes, Millisecondes;
};

// Rounding comes before the split: 8/24 is not exact in binary, and cutting it could show 07:59
// instead of 08:00. Days are cut towards zero and the time is taken from the absolute value, so
// -1.25 gives -1 day and 6 hours. A value within half a millisecond of midnight moves to the next
// day at 0 hours.
THeure DecoderHeure(TDateTime ADateHeure) {
    const int64_t total = std::llround(ADateHeure * MillisecondesParJour);
    const int64_t ms = std::llabs(total) % MillisecondesParJour;
    return {total / MillisecondesParJour, int(ms / 3600000), int(ms / 60000 % 60),
            int(ms / 1000 % 60), int(ms % 1000)};
}

QString DeuxChiffres(int64_t AValeur) { return Format(QStringLiteral("%.2d"), AValeur); }

QString HeureMinutes(TDateTime AHeure, QChar ASeparateur) {
    const THeure h = DecoderHeure(AHeure);
    return DeuxChiffres(h.Heures) + ASeparateur + DeuxChiffres(h.Minutes);
}

// h[:m[:s[<decimal>ms]]] between blanks; false when the text is not a valid time.
bool LireHeure(const QString &ATexte, QChar ASeparateur, TDateTime &AHeure) {
    // The position p is shared by both lambdas; each one moves it past what it has read.
    qsizetype p = 0;
    const qsizetype n = ATexte.size();
    auto blancs = [&] {
        while (p < n && ATexte[p] == u' ') ++p;
    };
    auto nombre = [&](int &AValeur) {
        const qsizetype debut = p;
        AValeur = 0;
        // Nine digits at most keep the value within an int. A tenth digit stays unread and makes
        // the text fail at the next test.
        while (p < n && EstChiffre(ATexte[p]) && p - debut < 9)
            AValeur = AValeur * 10 + ATexte[p++].digitValue();
        return p > debut;
    };
    int heures = 0, minutes = 0, secondes = 0, ms = 0;
    blancs();
    if (!nombre(heures)) return false;
    if (p < n && ATexte[p] == ASeparateur) {
        ++p;
        if (!nombre(minutes)) return false;
        if (p < n && ATexte[p] == ASeparateur) {
            ++p;
            if (!nombre(secondes)) return false;
            if (p < n && ATexte[p] == ParametresLocale().SeparateurDecimal) {
                ++p;
                // These digits are a count of milliseconds, not a decimal fraction: 5 means 5 ms
                // and 500 means half a second.
                if (!nombre(ms)) return false;
            }
        }
    }
    blancs();
    // Text left over after the last blanks refuses the whole time. AHeure is written only after
    // this test, so a failed reading leaves it as it was.
    if (p != n || heures > 23 || minutes > 59 || secondes > 59 || ms > 999) return false;
    AHeure =
        (heures * 3600000.0 + minutes * 60000.0 + secondes * 1000.0 + ms) / MillisecondesParJour;
    return true;
}

} // namespace

// Before this runs, the members hold their in-class values, with an empty minute suffix. The
// decimal separator is copied here, so a later change of locale settings would need another call.
void TCustomTime::Initialiser() {
    TracerModule(QStringLiteral("Initialisation du module Times."));
    FSeparateurHeure = u'h';
    FSeparateurCentiemes = ParametresLocale().SeparateurDecimal;
    FSuffixeMinute = QStringLiteral("mn");
    FSuffixeSeconde = u's';
}

QString TCustomTime::MinuteToString(int32_t AMinutes, bool AGrouperMilliers) {
    // Widening to 64 bits first lets the lowest int32_t value have an absolute value.
    const int64_t a = std::llabs(int64_t(AMinutes));
    const QString heures =
        AGrouperMilliers ? EntierAvecSeparateurMilliers(a / 60) : QString::number(a / 60);
    // The sign comes from AMinutes because the hours of -5 are 0 and would lose it.
    return (AMinutes < 0 ? QStringLiteral("-") : QString()) + heures + FSeparateurHeure +
           DeuxChiffres(a % 60);
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
    const int64_t a = std::llabs(int64_t(AMinutes));
    // Adding 30 before dividing by 60 rounds to the nearest: 59 minutes give (5900 + 30) / 60 =
    // 98, so the remainder never reaches a full hour. 90 minutes give 100 + 50 = 150.
    const int64_t c = a / 60 * 100 + (a % 60 * 100 + 30) / 60;
    return int32_t(AMinutes < 0 ? -c : c);
}

QString TCustomTime::CentihourToString(int32_t ACentiemes, bool ASansZerosInutiles) {
    const int64_t a = std::llabs(int64_t(ACentiemes));
    const int64_t f = a % 100;
    QString r = QString::number(a / 100);
    // With useless zeros dropped, 150 has f = 50 and ends in 5, 105 has f = 5 and keeps its 05,
    // since a lone 5 would read as 50 hundredths, and 100 gets no separator at all.
    if (!ASansZerosInutiles)
        r += FSeparateurCentiemes + DeuxChiffres(f);
    else if (f % 10 == 0 && f != 0)
        r += FSeparateurCentiemes + QString::number(f / 10);
    else if (f != 0)
        r += FSeparateurCentiemes + DeuxChiffres(f);
    return ACentiemes < 0 ? u'-' + r : r;
}

QString TCustomTime::HeureEnChaine(int32_t ACentiemes, bool AEnCentiemes, bool AAvecSeparateur,
                                   QString &ASeparateur) {
    // The separator is settled before the text is built, as the text uses it. In minutes mode a
    // separator given by the caller is kept.
    if (!AAvecSeparateur)
        ASeparateur.clear();
    else if (AEnCentiemes)
        ASeparateur = FSeparateurCentiemes;
    else if (ASeparateur.isEmpty())
        ASeparateur = FSeparateurHeure;
    const int64_t a = std::llabs(int64_t(ACentiemes));
    // Hundredths become minutes rounded to the nearest: 50 gives (3000 + 50) / 100 = 30, and 99
    // gives 59, so 60 minutes never appear.
    const int64_t reste = AEnCentiemes ? a % 100 : (a % 100 * 60 + 50) / 100;
    const QString r = QString::number(a / 100) + ASeparateur + DeuxChiffres(reste);
    return ACentiemes < 0 ? u'-' + r : r;
}

TDateTime TCustomTime::EncoderHeures(uint32_t AHeures, uint32_t AMinutes) {
    // Tested before the minutes, so from 24 hours on the minutes are ignored and cannot raise.
    if (AHeures >= 24) return 1.0;
    if (AMinutes >= 60)
        throw EConvertError(ChargerChaineRessourceTraduite(Times_RS_HeureIncorrecte));
    return (AHeures * 60.0 + AMinutes) / 1440.0;
}

TDateTime TCustomTime::MinutesEnDateTime(uint32_t AMinutes) {
    // The remainder is below 60, so this never raises; 1440 minutes and more all give 1.0.
    return EncoderHeures(AMinutes / 60, AMinutes % 60);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateHeure) {
    const THeure h = DecoderHeure(ADateHeure);
    // The days are dropped: the result lies between 0 and 1439, and the 1.0 of a whole day comes
    // back as 0.
    return h.Heures * 60 + h.Minutes;
}

QString TCustomTime::FormatHeure(TDateTime AHeure) {
    return HeureMinutes(AHeure, FSeparateurHeure);
}

uint32_t TCustomTime::DifferenceDateTimeMS(TDateTime A, TDateTime B) {
    // The absolute difference makes the order of A and B irrelevant. A gap of 1.5 seconds gives
    // 150; milliseconds below ten are cut off.
    const THeure d = DecoderHeure(std::fabs(A - B));
    return uint32_t(uint16_t(d.Jours)) * 8640000u + uint32_t(d.Heures) * 360000u +
           uint32_t(d.Minutes) * 6000u + uint32_t(d.Secondes) * 100u +
           uint32_t(d.Millisecondes) / 10u;
}

QString FormatHeureLocale(TDateTime AHeure) {
    return HeureMinutes(AHeure, ParametresLocale().SeparateurHeure);
}

TDateTime TexteEnHeure(const QString &ATexte) {
    if (ATexte.isEmpty()) return 0;
    TDateTime h = 0;
    if (!LireHeure(ATexte, ParametresLocale().SeparateurHeure, h) &&
        !LireHeure(ATexte, TParametresLocale::Francais().SeparateurHeure, h))
        return 0;
    // Decoding and encoding again drops the seconds: 8:05:59 becomes 485 / 1440. LireHeure has
    // already limited hours to 23 and minutes to 59, so EncoderHeures cannot raise here.
    const THeure lue = DecoderHeure(h);
    return TCustomTime::EncoderHeures(uint32_t(lue.Heures), uint32_t(lue.Minutes));
}

QString EntierAvecSeparateurMilliers(int64_t AValeur) {
    // The negation is done unsigned, because the lowest int64_t has no positive counterpart in the
    // signed type.
    const uint64_t a = AValeur < 0 ? uint64_t(0) - uint64_t(AValeur) : uint64_t(AValeur);
    const QString chiffres = QString::number(a);
    QString r;
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        // A space goes where the digits left are a multiple of three: with 1234567, before the 2
        // and before the 5. The test on i avoids a leading space for 123.
        if (i > 0 && (chiffres.size() - i) % 3 == 0) r += u' ';
        r += chiffres[i];
    }
    return AValeur < 0 ? u'-' + r : r;
}

void MasquesSaisieDate(QString &AFormatAffichage, QString &AMasqueSaisie, QString &ATexteVide) {
    const TParametresLocale &l = ParametresLocale();
    // Only the order in which D, M and Y first appear counts, whatever their case or number in the
    // locale's format.
    const QString format = Majuscules(l.FormatDateCourt);
    const qsizetype j = PositionDepuis(QStringLiteral("D"), format, 1);
    const qsizetype m = PositionDepuis(QStringLiteral("M"), format, 1);
    const qsizetype a = PositionDepuis(QStringLiteral("Y"), format, 1);
    const QString s(l.SeparateurDate);
    if (a < m && m < j) {
        AMasqueSaisie = Format(QStringLiteral("!0000\\%s90\\%s90;1;0"), s, s);
        AFormatAffichage = Format(QStringLiteral("yyyy%smm%sdd"), s, s);
        ATexteVide = Format(QStringLiteral("0000%s00%s00"), s, s);
        return;
    }
    // Day first and month first share one mask and one empty text, as both have two fields of two
    // digits before the year. The empty text must keep the mask's widths and separators. An order
    // that is neither year-month-day nor day-month-year is displayed as month, day, year.
    AMasqueSaisie = Format(QStringLiteral("!90\\%s90\\%s0000;1;0"), s, s);
    ATexteVide = Format(QStringLiteral("00%s00%s0000"), s, s);
    AFormatAffichage = j < m && m < a ? Format(QStringLiteral("dd%smm%syyyy"), s, s)
                                      : Format(QStringLiteral("mm%sdd%syyyy"), s, s);
}
