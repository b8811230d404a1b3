#pragma once

#include "core/dates/Times.h"
#include "core/objets/Interface.h"
#include "core/socle/ClasseFinalisable.h"
#include "school/types/IntervalDateTime.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

struct IFichierVacances;
struct IInformationApplication;

// The school-holiday zones, each with its label in the holiday file.
enum TypeZoneDeVacances : uint8_t {
    ZoneNulle,
    ZoneA,
    ZoneB,
    ZoneC,
    ZoneCorse,
    ZoneGuadeloupe,
    ZoneMartinique,
    ZoneGuyane,
    ZoneReunion,
    ZoneMayotte,
    ZoneCaledonie,
    ZonePolynesie,
    ZoneStPierreMiquelon,
    ZoneWallisFutuna,
};
// Empty for ZoneNulle and beyond the zones.
QString LibelleZoneDeVacances(TypeZoneDeVacances AZone);
// The zones whose school year follows the calendar year; the others start after summer.
bool ZoneEnAnneeCivile(TypeZoneDeVacances AZone);

// An academy: its zone for the school years that begin before 2015, then from 2015 on, and
// its departments (0 for none).
struct TypeAcademie {
    QStringView Nom;
    std::array<TypeZoneDeVacances, 2> Zone;
    std::array<uint16_t, 7> Departements;
};
extern const std::array<TypeAcademie, 35> TableAcademies;

// One holiday: the last school day before it and the day lessons resume, and its name.
struct TypeVacanceScolaire {
    TypeIntervalDateTime Periode;
    QString Libelle;
};
using TypeTableauVacancesScolaires = QList<TypeVacanceScolaire>;

class TUtilitaireTableauVacancesScolaires : public TClasseNonInstanciable {
public:
    static TIntervalDatetimeDynArray GetPeriodes(const TypeTableauVacancesScolaires &ATableau);
    // The name of the entry whose period is AIntervalle; else of the last entry lying
    // inside it and at least half as long; empty when none.
    static QString GetLibelleDePeriode(const TypeTableauVacancesScolaires &ATableau,
                                       const TypeIntervalDateTime &AIntervalle);
};

// The holidays of one zone's school year, read from the holiday file, and the first and
// last dates of that year. A zone label or a label identifier that holds a double quote
// selects nothing: a text of the file never changes the query it is put in.
class TRecuperateurDatesAnneeScolaireZone {
public:
    // The year: the one of ADateReference, or the next (calendar-year zones, when the
    // reference is nearer its 1 January), or the previous (other zones, when ADateLimite
    // is set and not after 1 August of that year). A zone without holiday file or
    // document, ZoneNulle, or fewer than three periods kept, holds none. A year, month or
    // day of the file that is not a number or not a date raises EConvertError.
    TRecuperateurDatesAnneeScolaireZone(const TPtr<IInformationApplication> &AInformation,
                                        const TPtr<IFichierVacances> &AFichier,
                                        TypeZoneDeVacances AZone, const QString &AAcademie,
                                        TDateTime ADateReference, TDateTime ADateLimite);

    bool LesVacancesScolairesSontDefinies() const { return !FVacances.isEmpty(); }
    // The resumption after the holiday that holds 1 August (1 January); 0 when none.
    TDateTime GetDateDebutAnneeScolaire() const;
    // The last school day before the holiday that holds 31 July of the next year (31
    // December); 0 when none.
    TDateTime GetDateFinAnneeScolaire() const;
    // The periods narrowed to the holiday days proper, one day in from each bound.
    TypeTableauVacancesScolaires GetTableauVacances() const;
    uint16_t Annee() const { return FAnnee; }

private:
    void LireVacances();
    // The end (AFinDePeriode) or the start of the last period strictly holding ADate; 0
    // when none.
    TDateTime BorneDePeriodeContenant(TDateTime ADate, bool AFinDePeriode) const;

    TPtr<IInformationApplication> FInformation;
    TPtr<IFichierVacances> FFichier;
    TypeTableauVacancesScolaires FVacances;
    uint16_t FAnnee = 0;
    TypeZoneDeVacances FZone;
    QString FAcademie;
};

// 1 September of this year and 363 days later, replaced, for a French distribution, by
// the dates of zone A in the holiday file when it has them (AOk then true).
void DatesAnneeScolaireParDefaut(const TPtr<IInformationApplication> &AInformation,
                                 const TPtr<IFichierVacances> &AFichier, TDateTime &APremiereDate,
                                 TDateTime &ADerniereDate, bool &AOk);
