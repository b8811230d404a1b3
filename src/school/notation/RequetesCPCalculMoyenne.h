#pragma once

#include "data/base/RequetesXi.h"
#include "school/notation/TableauDeNotes.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>

// The arithmetic of averages over a table of marks: weights, optional and bonus marks, the
// coefficients of the highest and lowest mark, rounding and caps, deviations and hyper-notes.
// Pure computations on what they are given; the derived query supplies the precision.
// Marks are compared by their 64 bits (NotesEgales) and ordered only when both are numbers.
class TRequetesCPCalculMoyenne : public TRequetesXi {
    TAV_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)
public:
    // The index answered when no mark qualifies.
    static constexpr int32_t IndiceAucuneNote = 2147483646;

    // The inverse of the precision of marks (100 rounds to hundredths).
    virtual int32_t GetInvPrecisionNotation() const = 0;

    // A number rounded to the notation precision, to the nearest; anything else unchanged.
    TypeNote ArrondirNote(TypeNote ANote) const;
    // A number rounded by AArrondi, then to the precision, then capped at APlafond when that
    // is a number.
    void AppliquerArrondi(TypeNote &ANote, TypeArrondi AArrondi, TypeNote APlafond) const;

    // With AAnnotationsZeroCommeZero the counted-as-zero annotations become 0. A coefficient
    // of 0, or a mark of SiSuperieureA10 not above half its scale, is set aside.
    void AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, bool AFacultatifNote,
                     bool AFacultatifBonus, bool ASiSuperieureA10, bool AAnnotationsZeroCommeZero,
                     TypeNote ABareme, bool ARamenerSurBaremeRef, TypeNote ABaremeReferent,
                     uint32_t ANumero, TypeTableauDeNotes &ATableau) const;
    // Appends the retained items of ASource after those ADestination already holds.
    void FiltrerNotes(const TypeTableauDeNotes &ASource, TypeTableauDeNotes &ADestination,
                      bool AToutes, bool AOrdinaires, bool AFacultativesNotes,
                      bool AFacultativesBonus, bool AFiltreSiSuperieureA10) const;

    // Among equal marks the highest is the first of greatest weight, the lowest the first
    // of smallest weight; IndiceAucuneNote when no item qualifies.
    int32_t IndiceNoteLaPlusHaute(const TypeTableauDeNotes &ATableau) const;
    int32_t IndiceNoteLaPlusBasse(const TypeTableauDeNotes &ATableau) const;
    // Only with two ordinary marks or more; a mark whose coefficient becomes 0 is set aside,
    // so the highest so removed is no candidate for the lowest.
    void AppliquerCoefficientsNotesExtremes(TypeTableauDeNotes &ATableau,
                                            TypeCoefficient ACoefficientNoteHaute,
                                            TypeCoefficient ACoefficientNoteBasse) const;

    // Sum of the marks over sum of the scales (weighted: times the coefficients, bonus
    // points above half the scale only); 0 when nothing adds, NoteVide when marks add but
    // their scales sum to 0.
    double MoyenneSurUn(const TypeTableauDeNotes &ATableau, bool APondere) const;
    // The average on a scale of 1: one item gives its own mark, items none of which counts
    // give their common annotation, optional marks count only above the average without them.
    TypeNote CalculerMoyenneSurUn(const TypeTableauDeNotes &ATableau, bool APondere,
                                  TypeCoefficient ACoefficientNoteHaute,
                                  TypeCoefficient ACoefficientNoteBasse) const;
    // On the scale ABareme, rounded and capped at it.
    TypeNote CalculerMoyenne(const TypeTableauDeNotes &ATableau, bool APondere,
                             TypeCoefficient ACoefficientNoteHaute,
                             TypeCoefficient ACoefficientNoteBasse, TypeArrondi AArrondi,
                             TypeNote ABareme) const;
    TypeNote MoyenneDeDeuxNotes(TypeNote ANote1, TypeNote ANote2, TypeCoefficient ACoefficient1,
                                TypeCoefficient ACoefficient2, TypeNote ABareme1, TypeNote ABareme2,
                                TypeNote ABareme) const;
    // The mean distances of the marks above and below AMoyenne, on the marks' own scale.
    void CalculerEcarts(const TypeTableauDeNotes &ATableau, double &AEcartSup, double &AEcartInf,
                        TypeNote AMoyenne, TypeArrondi AArrondi) const;
    // Between 0 and APlafond; A when either is not a number.
    TypeNote AdditionnerNotes(TypeNote A, TypeNote B, TypeNote APlafond) const;
    // ANote re-expressed around ACentre from its distance to AReference, in units of the
    // deviations.
    TypeNote CalculerHyperNote(TypeNote ANote, TypeNote AReference, TypeNote AEcartSup,
                               TypeNote AEcartInf, TypeNote ACentre, double AAmplitudeSup,
                               double AAmplitudeInf, TypeNote APlafond) const;
    void CalculerHyperNoteEtEcarts(TypeNote ANote, double AEcart1, double AEcart2,
                                   TypeNote AReference, TypeNote AEcartSup, TypeNote AEcartInf,
                                   TypeNote ACentre, double AAmplitudeSup, double AAmplitudeInf,
                                   TypeNote APlafond, TypeNote &AHyperNote, double &AHyperEcart1,
                                   double &AHyperEcart2) const;

private:
    void NotesExtremes(const TypeTableauDeNotes &ATableau, int32_t &AHaute, int32_t &ABasse) const;
};
