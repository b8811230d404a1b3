#pragma once

#include "calc/optimisation/FichierResultat.h"

#include "core/conteneurs/Domaine.h"
#include "school/types/DateEffet.h"
#include "school/types/OptionsCalcul.h"

#include <QString>

#include <array>
#include <cstdint>

class TBaseViVur;
struct IProgressionMultiCalcul;

// One criterion of the series: the range its value walks and the value of the calculation
// in progress; the calculation option gets the value times the sign.
struct TypeCritereCalculBoucle {
    TypeBornesMultiCalcul Bornes;
    int32_t Signe = 1;
    int32_t ValeurCourante = 0;

    int32_t GetValeurParam() const { return Signe * ValeurCourante; }
};
using TypeCriteresCalculBoucle = std::array<TypeCritereCalculBoucle, NombreCriteresResultat>;

// "2h00mn", "45mn", "07mn"; empty when under a minute. ACentiemes: hundredths of a second.
QString TexteTempsRestant(int64_t ACentiemes);
// The time left after ACalcules of ANombre calculations took AEcoule hundredths, rounded
// to the nearest.
int64_t TempsRestant(int64_t AEcoule, int32_t ACalcules, int32_t ANombre);

// Runs every combination of the nine criteria (criterion 1 outermost, each from its Debut to
// its Fin by its Pas, a Pas of 0 or less giving Debut alone): the options of kinds 1 to 9
// set, the extracted courses placed by the driver registered in the base
// (ICalculCoursExtraits), the timetable measured by the statistics engine and one record
// appended to the results file; the base is rolled back before the next combination and at
// the end, also when an error passes. The file on disk always holds a header that counts
// the records it holds: it is written whole, atomically, after each record. An interruption
// starts no further calculation and writes no record for the one it stopped.
class TCalculEnBoucle {
public:
    TCalculEnBoucle(TBaseViVur &ABase, const TypeCriteresCalculBoucle &ACriteres,
                    int32_t ANbBoucles, TypeDomaine ADomaine, const TypeDateEffet &ADateEffet);

    // An existing file at APath becomes APath with the extension ".OLD" first. The
    // progress object may be nil. Refuses (EArgumentInvalide) when the base has no
    // placement driver or the file cannot be written.
    void Executer(const QString &APath, IProgressionMultiCalcul *AProgression);

    // The path of the base recorded in the file (the stored form's, which the caller knows).
    QString CheminBase;
    const TypeFichierResultat &Fichier() const { return FFichier; }
    const TypeCriteresCalculBoucle &Criteres() const { return FCriteres; }
    int32_t NombreCalculsLances() const { return FCompteur; }

private:
    void Boucler(int32_t ANiveau);
    void Calculer();
    TypeResultat Mesurer() const;
    void Ecrire() const;

    TBaseViVur &FBase;
    TypeCriteresCalculBoucle FCriteres;
    int32_t FNbBoucles;
    TypeDomaine FDomaine;
    TypeDateEffet FDateEffet;
    TypeFichierResultat FFichier;
    TypeEnteteResultat FEntete;
    QString FChemin;
    IProgressionMultiCalcul *FProgression = nullptr;
    int32_t FCompteur = 0;
    int64_t FDebut = 0; // the series' start, in milliseconds of a monotonic clock
};
