/*
 * Converts between day counts and QDate to place days, weeks and months within a school year.
 * Calendar questions go through JourDe, which checks the date, and DateDe, which turns the QDate
 * back into a count. Week numbers relative to a first day are plain arithmetic on whole days and
 * need no QDate. Relative months share MoisDecale, which carries the year. The methods keep no
 * state between calls, so they can be called in any order.
 */
#include "core/dates/Calendrier.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/texte/Formatage.h"

#include <QDate>
#include <QLocale>

#include <cmath>

TAV_RESSOURCE(Calendrier, RS_DateInexistante, "Le %d/%d/%d n'est pas une date.")

namespace {

// Day 0 of the count; JourDe and DateDe must share it to stay inverses of each other.
const QDate &Origine() {
    static const QDate origine(1899, 12, 30);
    return origine;
}

// The range check comes first, so the conversion to qint64 only sees calendar dates. Truncation
// goes toward zero: -1.25 belongs to day -1, not -2.
QDate JourDe(TDateTime ADate) {
    if (!EstDateDuCalendrier(ADate)) LeverDateIncorrecte(ADate);
    return Origine().addDays(qint64(std::trunc(ADate)));
}

TDateTime DateDe(const QDate &AJour) { return double(Origine().daysTo(AJour)); }

// No range check here, unlike JourDe.
int64_t JoursEntiers(TDateTime ADate) { return int64_t(std::trunc(ADate)); }

// The month of APremiereDate plus ADecalage, the year carried.
void MoisDecale(TDateTime APremiereDate, int32_t ADecalage, int32_t &AAnnee, int32_t &AMois) {
    // Months are counted from 0 here. September 2017 plus 4 gives 8 + 4 = 12: year + 1, month 1.
    // January minus 1 gives -1: the year drops by (11 + 1) / 12 = 1 and the month becomes 12. The
    // negative branch rounds down because C++ division truncates toward zero.
    const QDate d = JourDe(APremiereDate);
    const int32_t mois = d.month() - 1 + ADecalage;
    AAnnee = d.year() + (mois >= 0 ? mois / 12 : -((11 - mois) / 12));
    AMois = ((mois % 12) + 12) % 12 + 1;
}

} // namespace

void TMethodesCalendrier::DecoderDate(TDateTime ADate, int32_t &AAnnee, int32_t &AMois,
                                      int32_t &AJour) {
    const QDate d = JourDe(ADate);
    AAnnee = d.year();
    AMois = d.month();
    AJour = d.day();
}

TDateTime TMethodesCalendrier::EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    // QDate accepts negative years, hence the explicit bounds. The arguments follow the day,
    // month, year order of the message.
    if (AAnnee < 1 || AAnnee > 9999 || !QDate::isValid(AAnnee, AMois, AJour))
        throw EConvertError(Format(ChargerChaineRessourceTraduite(Calendrier_RS_DateInexistante),
                                   AJour, AMois, AAnnee));
    return DateDe(QDate(AAnnee, AMois, AJour));
}

int32_t TMethodesCalendrier::Annee(TDateTime ADate) { return JourDe(ADate).year(); }
int32_t TMethodesCalendrier::Mois(TDateTime ADate) { return JourDe(ADate).month(); }
int32_t TMethodesCalendrier::Jour(TDateTime ADate) { return JourDe(ADate).day(); }

// Day 0 (1899-12-30) is a Saturday; a count of the weekday needs no calendar, so the walks
// over days stay cheap.
int32_t TMethodesCalendrier::JourDeLaSemaine(TDateTime ADate) {
    // The remainder lies between -6 and 6, so adding 13 keeps it positive for days before day 0.
    // Day 0 gives 13 % 7 + 1 = 7, Saturday; day 1 gives 1, Sunday; day -1 gives 6, Friday.
    const int64_t jour = JoursEntiers(ADate);
    return int32_t(((jour % 7) + 13) % 7) + 1;
}

TDateTime TMethodesCalendrier::AjouterMois(TDateTime ADate, int32_t AMois) {
    // addMonths falls back to the last day of a shorter month: 31 January plus 1 is 28 or 29
    // February.
    const QDate d = JourDe(ADate).addMonths(AMois);
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) LeverDateIncorrecte(ADate);
    return DateDe(d) + (ADate - std::trunc(ADate));
}

TypeNombreJours TMethodesCalendrier::NombreJours(uint16_t AAnnee, TypeMoisExact AMois) {
    static constexpr int32_t jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must precede the table access, which AMois indexes.
    if (AMois < 1 || AMois > 12) LeverErreurEtendue();
    const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
    return jours[AMois - 1] + (AMois == 2 && bissextile ? 1 : 0);
}

int32_t TMethodesCalendrier::NumeroSemaineCalendaire(TDateTime ADate) {
    // The ISO year is dropped: 1 January 2017, a Sunday, answers 52, a week of 2016.
    return JourDe(ADate).weekNumber();
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                              int32_t &ASemaine, int32_t &AJour) {
    const int64_t d = JoursEntiers(ADate) - JoursEntiers(ADatePremierJourSemaine1);
    AJour = int32_t(d % 7);
    // A negative remainder means a day before week 1 that is not on its weekday. With d = -1 the
    // week is 0 and the day 6; d = -7 has remainder 0 and takes the other branch, week 0, day 0.
    if (AJour < 0) {
        ASemaine = int32_t(d / 7);
        AJour += 7;
    } else
        ASemaine = int32_t(d / 7 + 1);
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) {
    int32_t semaine = 0, jour = 0;
    DateEnSemaineEtJour(ADate, ADatePremierJourSemaine1, semaine, jour);
    return semaine;
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(uint32_t AJour, TDateTime ALaDate) {
    // The time of day of ALaDate is kept. AJour is made a double so that the difference can be
    // negative: Monday asked from a Wednesday gives 1 - 3 = -2.
    return ALaDate + (double(AJour) - JourDe(ALaDate).dayOfWeek());
}

TDateTime TMethodesCalendrier::Date(uint32_t ANumeroSemaine, int32_t AJourSemaine,
                                    TDateTime ADatePremierJourSemaine1) {
    int32_t delta = AJourSemaine - JourDeLaSemaine(ADatePremierJourSemaine1);
    // Keeps the result inside the week that starts on the first day's weekday: if that is Monday
    // (2), Sunday (1) gives -1, hence 6 days later.
    if (delta < 0) delta += 7;
    return ADatePremierJourSemaine1 + 7.0 * (double(ANumeroSemaine) - 1) + delta;
}

QString TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
    // Takes the civil year as it is, so ADate must be the start of the school year: a date in
    // January 2018 gives "2018-2019".
    const int32_t annee = Annee(ADate);
    return QString::number(annee) + u'-' + QString::number(annee + 1);
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t ANumeroSemaine,
                                                   TDateTime ADatePremierJourSemaine1,
                                                   bool ACalendaire) {
    if (!ACalendaire) return QString::number(ANumeroSemaine);
    return QString::number(
        NumeroSemaineCalendaire(ADatePremierJourSemaine1 + 7.0 * (double(ANumeroSemaine) - 1)));
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois,
                                                 bool AChercherLundi) {
    // AjouterMois never spills into the following month, so starting from the 31st still lands in
    // the wanted one.
    const QDate d = JourDe(AjouterMois(APremiereDate, int32_t(ARangMois) - 1));
    TDateTime r = DateDe(QDate(d.year(), d.month(), 1));
    // ISO weekdays: a Monday moves back 0 days, a Sunday 6, possibly into the previous month.
    if (AChercherLundi) r -= JourDe(r).dayOfWeek() - 1;
    return r;
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(TypeMoisExact ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule) {
    const QLocale locale(ParametresLocale().LocaleComparaison);
    QString r =
        locale.monthName(ANumeroDuMois, AvecMoisLong ? QLocale::LongFormat : QLocale::ShortFormat);
    // QLocale answers an empty name for a month outside 1 to 12, so r[0] needs the test.
    if (APremiereLettreMajuscule && !r.isEmpty()) r[0] = r[0].toUpper();
    return r;
}

QString TMethodesCalendrier::JourSemaineToStr(uint32_t AJour, bool NomLong) {
    return TUtilitaireJourSemaine::JourToStr(int(AJour), 0, NomLong);
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(uint8_t AMois, TDateTime APremiereDate,
                                                       int32_t &ADebut, int32_t &AFin,
                                                       bool ACorrigerHorsAnnee) {
    int32_t annee = 0, mois = 0;
    MoisDecale(APremiereDate, AMois - 1, annee, mois);
    const TDateTime premier = EncoderDate(annee, mois, 1);
    const TDateTime dernier = AjouterMois(premier, 1) - 1;
    const double debut = std::trunc(APremiereDate);
    // Month 1 may begin before the school year does, which would give a week below 1. With a start
    // on 4 September 2017, October's first day is 27 days on, week 4, and its last 57 days on,
    // week 9.
    ADebut = std::max(int32_t((premier - debut) / 7) + 1, 1);
    AFin = int32_t((dernier - debut) / 7) + 1;
    if (ACorrigerHorsAnnee) AFin = std::min(AFin, 52);
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate,
                                       uint16_t &AAnnee, uint16_t &AMois, uint16_t &APremierJour,
                                       uint16_t &ADernierJour) {
    int32_t annee = 0, mois = 0;
    MoisDecale(APremiereDate, AMoisRelatif - 1, annee, mois);
    AAnnee = uint16_t(annee);
    AMois = uint16_t(mois);
    const int32_t jour = Jour(APremiereDate);
    APremierJour = uint16_t(AMoisRelatif == 1 ? jour : 1);
    // With a start on 4 September 2017, month 1 runs from 4 to 30, month 5 is January 2018 in
    // full, and month 13 runs from 1 to 3 September 2018. A start on the 1st leaves month 13
    // empty: first day 1, last day 0.
    ADernierJour = uint16_t(AMoisRelatif == 13 ? jour - 1 : NombreJours(AAnnee, mois));
}

TypeMoisExact TMethodesCalendrier::GetNumeroMoisAbsolu(uint8_t AMoisRelatif,
                                                       TDateTime APremiereDate) {
    uint16_t annee = 0, mois = 0, premier = 0, dernier = 0;
    AnalyserMois(AMoisRelatif, APremiereDate, annee, mois, premier, dernier);
    return mois;
}

uint8_t TMethodesCalendrier::MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate) {
    const QDate premier = JourDe(APremiereDate), date = JourDe(ADate);
    // Days are ignored: from 4 September 2017, 2 January 2018 gives 12 - 8 + 1 = 5.
    return uint8_t((date.year() - premier.year()) * 12 + (date.month() - premier.month()) + 1);
}
