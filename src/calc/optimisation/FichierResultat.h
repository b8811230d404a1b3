#pragma once

#include "calc/contrats/ExceptionsServices.h"
#include "school/types/OptionsCalcul.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A results file older than the oldest version still read.
TAV_EXCEPTION_SERIALISABLE(ExceptionVersionNonLisible, EArgumentInvalide)

inline constexpr int NombreCriteresResultat = 9;
using TypeCriteres = std::array<int32_t, NombreCriteresResultat>;

using TypeBornesResultat = std::array<TypeBornesMultiCalcul, NombreCriteresResultat>;

// One computed timetable: failures, then teacher (P) and class (C) totals of the statistics
// engine over the calculation domain, and the criteria values it was computed with.
struct TypeResultat {
    uint32_t Echecs = 0;
    uint32_t EchecSimple = 0;
    uint32_t EchecComplexe = 0;
    int64_t TrousP = 0;
    int64_t TrousC = 0;
    int64_t IsolesP = 0;
    int64_t IsolesC = 0;
    int64_t DemiJournee = 0; // per week; the file keeps the fortnight count, twice as much
    int64_t TrousDemih = 0;
    int64_t Trous1h = 0;
    int64_t TrousPlus1h = 0;
    int64_t UnDemiJour = 0;
    uint32_t PlusUnDemiJour = 0;
    int64_t NbSemainesP = 0;
    int64_t NbSemainesC = 0;
    int64_t NbProfs = 0;
    int64_t NbClasses = 0;
    TypeCriteres Criteres{};
    // Computed when a row is read or sorted, never stored.
    int32_t Cle1 = 0;
    int32_t Cle2 = 0;

    friend bool operator==(const TypeResultat &, const TypeResultat &) = default;
};

// The header values a writer puts in words 0 to 5.
struct TypeEnteteResultat {
    std::array<uint16_t, 3> Version{};
    uint16_t PlacesParJour = 0;
    uint16_t JoursParCycle = 0;
    uint16_t SequencesParJour = 0;
};

// The contents of a results file.
struct TypeFichierResultat {
    QString CheminBaseOrigine;
    TypeBornesResultat Bornes{};
    std::vector<TypeResultat> Resultats;
};

inline constexpr uint32_t MagiqueResultat = 65533;
inline constexpr uint16_t VersionMinimaleResultat = 24;
inline constexpr int32_t TailleEnregistrementResultat = 156;

// The eleven sort-key names, in the order of the results window's columns.
const QList<QString> &NomsCriteresTri();
// The position of a key name, -1 when it is none.
int32_t IndiceCritereTri(const QString &ANom);
// The value of the key for ARow: the low 32 bits of its field, the free half-days reversed
// so that more of them sort first; 0 for an unknown key.
int32_t ValeurCritereTri(const TypeResultat &ARow, int32_t AIndice);

// Reads a whole results file. A wrong magic number raises EArgumentInvalide, a version too
// old ExceptionVersionNonLisible, a truncated file or a path longer than the bytes left
// EArgumentInvalide: a refusal never leaves a partial result. The keys are computed with
// AIndiceCle1 and AIndiceCle2.
TypeFichierResultat LireFichierResultat(const QByteArray &AOctets, int32_t AIndiceCle1 = 0,
                                        int32_t AIndiceCle2 = 3);
// The file of AFichier with the records ALignes in that order (indices into
// AFichier.Resultats); the header counts them. More than 65535 rows raise
// EArgumentInvalide: the count would not fit the word readers read.
QByteArray EcrireFichierResultat(const TypeFichierResultat &AFichier,
                                 std::span<const int32_t> ALignes,
                                 const TypeEnteteResultat &AEntete);
// Every record, in the table's order.
QByteArray EcrireFichierResultat(const TypeFichierResultat &AFichier,
                                 const TypeEnteteResultat &AEntete);

// Recomputes the keys and sorts by Cle1 then, unless AProfondeur is 1, Cle2, ascending;
// equal rows keep their order.
void TrierResultats(std::vector<TypeResultat> &AResultats, int32_t AIndiceCle1, int32_t AIndiceCle2,
                    int32_t AProfondeur = 2);
// Keeps the rows at the given positions (AGarder true) or all the others.
void ElaguerResultats(std::vector<TypeResultat> &AResultats, std::span<const int32_t> ARangs,
                      bool AGarder);
