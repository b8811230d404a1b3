#pragma once

#include "core/dates/Times.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

#include <cstdint>

// A calendar month, 1 to 12.
using TypeMoisExact = int32_t;
// A day of a month, 1 to 31.
using TypeNombreJours = int32_t;

// The date arithmetic of the school year and of its calendars. Only the whole part of a
// date counts (its day); weekdays are numbered 1 = Sunday ... 7 = Saturday unless an
// operation says ISO (1 = Monday ... 7 = Sunday). A relative month counts from the month
// of the school year's first date: 1 is that month, 13 the same month a year later.
class TMethodesCalendrier : public TClasseNonInstanciable {
public:
    // The day of a date, the date of a day. EncoderDate of a day that does not exist (or
    // outside years 1 to 9999) raises EConvertError.
    static void DecoderDate(TDateTime ADate, int32_t &AAnnee, int32_t &AMois, int32_t &AJour);
    static TDateTime EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour);
    static int32_t Annee(TDateTime ADate);
    static int32_t Mois(TDateTime ADate);
    static int32_t Jour(TDateTime ADate);
    // 1 = Sunday ... 7 = Saturday, of any day count.
    static int32_t JourDeLaSemaine(TDateTime ADate);
    // The same day AMois months on (or back), the last day of the month when it is shorter;
    // the time of day is kept.
    static TDateTime AjouterMois(TDateTime ADate, int32_t AMois);

    // February has 29 days in the Gregorian leap years.
    static TypeNombreJours NombreJours(uint16_t AAnnee, TypeMoisExact AMois);
    // ISO 8601.
    static int32_t NumeroSemaineCalendaire(TDateTime ADate);
    // Week 1 is the seven days from ADatePremierJourSemaine1, AJour 0 being its weekday;
    // the days before it are in weeks 0, -1 and so on.
    static void DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                    int32_t &ASemaine, int32_t &AJour);
    static int32_t NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1);
    // The date of ISO weekday AJour in the Monday-to-Sunday week of ALaDate.
    static TDateTime DateDuJourDeLaMemeSemaineQueDate(uint32_t AJour, TDateTime ALaDate);
    // The day of weekday AJourSemaine in week ANumeroSemaine counted from
    // ADatePremierJourSemaine1.
    static TDateTime Date(uint32_t ANumeroSemaine, int32_t AJourSemaine,
                          TDateTime ADatePremierJourSemaine1);
    // "2017-2018" for a school year starting in 2017.
    static QString StrAnneeScolaire(TDateTime ADate);
    // With ACalendaire the ISO week number of that week's first day, else ANumeroSemaine.
    static QString NumeroSemaineEnChaine(uint32_t ANumeroSemaine,
                                         TDateTime ADatePremierJourSemaine1, bool ACalendaire);
    // The first day of the month ARangMois - 1 months after APremiereDate's, moved back to
    // the Monday on or before it with AChercherLundi.
    static TDateTime PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois,
                                       bool AChercherLundi);
    // The names of the program's locale.
    static QString StrNumeroMoisEnFrancais(TypeMoisExact ANumeroDuMois, bool AvecMoisLong,
                                           bool APremiereLettreMajuscule);
    static QString JourSemaineToStr(uint32_t AJour, bool NomLong);
    // The school-year weeks of the first and last days of relative month AMois; ADebut at
    // least 1, AFin at most 52 with ACorrigerHorsAnnee.
    static void CalculerSemainesDuMoisNumero(uint8_t AMois, TDateTime APremiereDate,
                                             int32_t &ADebut, int32_t &AFin,
                                             bool ACorrigerHorsAnnee);
    // The year and month of relative month AMoisRelatif and its first and last days inside
    // the school year: month 13 ends the day before APremiereDate's day.
    static void AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t &AAnnee,
                             uint16_t &AMois, uint16_t &APremierJour, uint16_t &ADernierJour);
    static TypeMoisExact GetNumeroMoisAbsolu(uint8_t AMoisRelatif, TDateTime APremiereDate);
    // Kept to a byte.
    static uint8_t MoisRelatifDuDateTime(TDateTime APremiereDate, TDateTime ADate);
};
