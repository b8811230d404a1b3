/*
 * Builds and checks the weekly schedule of an internship, made of seven days with two half-days
 * each. Times are stored on fictitious dates in January of year 1, so that the date part carries
 * the weekday and the fraction the time of day. DateFictiveHoraireStage does that encoding for
 * both the default schedule and the correction of existing times, and EstInitialise recognises
 * encoded values by their year.
 */
#include "school/stages/HorairesStages.h"

#include "core/dates/Calendrier.h"
#include "core/dates/UtilitaireDate.h"
#include "school/parametres/ParametresGrille.h"

#include <cmath>

namespace {
// Before 1899-12-30 the day counts down while the time of day still counts up: the time is
// the fraction's absolute value.
TDateTime HeureDe(TDateTime A) { return std::abs(A - std::trunc(A)); }
// The calendar check comes first so that Annee is asked just for a date it can decode.
bool EstEnAn1(TDateTime A) { return EstDateDuCalendrier(A) && TMethodesCalendrier::Annee(A) == 1; }
} // namespace

// Year 1 lies before the epoch, so the time is subtracted: weekday 2 at 06:00 is 3 January,
// -693591, minus 0.25, giving -693591.25. HeureDe reads 0.25 back from it. The modulo folds
// weekday 7 onto 0.
TDateTime DateFictiveHoraireStage(TypeJourSemaine AJour, TDateTime AHeure) {
    return TMethodesCalendrier::EncoderDate(1, 1, int32_t(AJour % 7) + 1) - HeureDe(AHeure);
}

TypeHoraireDemijourneeStage TypeHoraireDemijourneeStage::Create(bool AEstTravaillee,
                                                                TDateTime ADebut, TDateTime AFin) {
    return {AEstTravaillee, {ADebut, AFin}};
}

// Bounds left at 0 fall in 1899 and so count as not initialised.
bool TypeHoraireDemijourneeStage::EstInitialise() const {
    return EstEnAn1(HorairesDemiJournee.DateDebut) && EstEnAn1(HorairesDemiJournee.DateFin);
}

// The old date part is dropped, so times already on a fictitious date can be corrected again.
void TypeHoraireDemijourneeStage::CorrigeEnDateTime(TypeJourSemaine AJour) {
    HorairesDemiJournee.DateDebut = DateFictiveHoraireStage(AJour, HorairesDemiJournee.DateDebut);
    HorairesDemiJournee.DateFin = DateFictiveHoraireStage(AJour, HorairesDemiJournee.DateFin);
}

// Overwrites one half-day in place and leaves the other as it was.
void TypeHoraireJournalierStage::Create(TypeDemiJournee ADemiJournee, bool AEstTravaillee,
                                        TDateTime ADebut, TDateTime AFin) {
    DemiJournee(ADemiJournee) = TypeHoraireDemijourneeStage::Create(AEstTravaillee, ADebut, AFin);
}

bool TypeHoraireJournalierStage::EstInitialise() const {
    return Horaires[0].EstInitialise() && Horaires[1].EstInitialise();
}

void TypeHoraireHebdomadaireStage::Initialiser(TParametresGrille *AGrille) {
    const auto heure = [](int AHeure) { return TCustomTime::EncoderHeures(uint32_t(AHeure), 0); };
    for (TypeJourSemaine j = 0; j < 7; ++j) {
        // A day off still receives its hours; just the worked flag differs.
        const bool travaille = !AGrille || AGrille->GetJoursOuvres(TypeIndiceJoursOuvres(j));
        Horaires[j].Create(TypeDemiJournee::Matin, travaille, DateFictiveHoraireStage(j, heure(8)),
                           DateFictiveHoraireStage(j, heure(12)));
        Horaires[j].Create(TypeDemiJournee::ApresMidi, travaille,
                           DateFictiveHoraireStage(j, heure(14)),
                           DateFictiveHoraireStage(j, heure(17)));
    }
}

void TypeHoraireHebdomadaireStage::CorrigeEnDateTime() {
    for (TypeJourSemaine j = 0; j < 7; ++j)
        for (TypeHoraireDemijourneeStage &d : Horaires[j].Horaires) d.CorrigeEnDateTime(j);
}

bool operator==(const TypeHoraireHebdomadaireStage &A, const TypeHoraireHebdomadaireStage &B) {
    for (int j = 0; j < 7; ++j)
        if (!(A.Horaires[j] == B.Horaires[j])) return false;
    return true;
}

bool TypeHoraireHebdomadaireStage::EstInitialise() const {
    for (int j = 0; j < 6; ++j)
        if (!Horaires[j].EstInitialise()) return false;
    return true;
}

bool TypeHoraireHebdomadaireStage::EstTravaillee(TypeJourSemaine AJour,
                                                 TypeDemiJournee ADemiJournee) const {
    // The range test must come first, as it keeps a day of 7 or more from indexing past the array.
    return AJour < 7 && Horaires[AJour].DemiJournee(ADemiJournee).EstTravaillee;
}
