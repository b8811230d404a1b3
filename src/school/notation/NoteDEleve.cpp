/*
 * Stores pupils' marks for assessments and answers who was marked and when. Two indexes hold the
 * same pair of numbers in opposite orders, one to walk the rows of an assessment and one to walk
 * those of a pupil. The rows carry no date, so date queries go through NumeroDevoir to the
 * assessment table. EstAbsence is the shared test for leaving out rows without a real mark, and
 * the queries for the first and last dates of real marks share one loop.
 */
#include "school/notation/NoteDEleve.h"

#include "core/dates/UtilitaireDate.h"
#include "school/tables/TableEcole.h"
#include "school/types/IntervalDateTime.h"

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXrEverer &ADevoirs, TXiEleve &AEleves)
    : TXiClientServeur(u"TXiNoteDEleve"_s), FDevoirs(ADevoirs), FEleves(AEleves) {
    const QString devoir = u"NumeroDevoir"_s, eleve = u"NumeroEleve"_s;
    // Unique, so a pupil has at most one row per assessment and NumeroNoteDEleveDeDevoir can
    // answer with a single number.
    FIndexDevoirEleve = CreerIndex(true, {devoir, eleve});
    FIndexEleveDevoir = CreerIndex(false, {eleve, devoir});
}

void TXiNoteDEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDevoir"_s}, &FDevoirs, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
}

bool TXiNoteDEleve::EstAbsence(TypeNote ANote) {
    // Special marks are NaN codes: compared by their bits, never by value.
    const uint64_t bits = std::bit_cast<uint64_t>(ANote);
    // A NaN is unequal even to itself, so == on the marks themselves would never find an absence.
    return bits == std::bit_cast<uint64_t>(NoteAbsent) ||
           bits == std::bit_cast<uint64_t>(NoteNonNote);
}

uint32_t TXiNoteDEleve::NumeroNoteDEleveDeDevoir(uint32_t ADevoir, uint32_t AEleve) const {
    TypeNoteDEleve cle{};
    cle.NumeroDevoir = ADevoir;
    cle.NumeroEleve = AEleve;
    return FIndexDevoirEleve->NumeroDeCle(&cle);
}

TCardinalDynArray TXiNoteDEleve::ListeNotesDeDevoir(uint32_t ADevoir) const {
    return NumerosDeChamp(*FIndexDevoirEleve, &TypeNoteDEleve::NumeroDevoir, ADevoir, 1);
}

TCardinalDynArray TXiNoteDEleve::ListeNotesDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveDevoir, &TypeNoteDEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiNoteDEleve::ElevesDeDevoir(uint32_t ADevoir) const {
    TCardinalDynArray r;
    // The numbers come straight from this table's own index, hence no null test, unlike
    // DateDeNotesSansAbsence, where the caller supplies them.
    for (const uint32_t n : ListeNotesDeDevoir(ADevoir)) r.push_back(Get(n)->NumeroEleve);
    return r;
}

TCardinalDynArray TXiNoteDEleve::DevoirsDEleve(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t n : ListeNotesDEleve(AEleve)) r.push_back(Get(n)->NumeroDevoir);
    return r;
}

int32_t TXiNoteDEleve::NombreNotesDeDevoir(uint32_t ADevoir) const {
    TypeNoteDEleve cle{};
    cle.NumeroDevoir = ADevoir;
    // Counts on the assessment alone, so absences are included; ElevesNotesDeDevoir leaves them
    // out.
    return FIndexDevoirEleve->NombreDeCle(&cle, 1);
}

bool TXiNoteDEleve::EstNoteAbsente(uint32_t ANumero) const {
    const TypeNoteDEleve *r = Get(ANumero);
    return r && EstAbsence(r->Note);
}

TypeEnsembleCardinal TXiNoteDEleve::ElevesNotesDeDevoir(uint32_t ADevoir) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListeNotesDeDevoir(ADevoir))
        if (const TypeNoteDEleve *note = Get(n); !EstAbsence(note->Note)) r.Add(note->NumeroEleve);
    return r;
}

TDateTime TXiNoteDEleve::DateDeNote(uint32_t ANumero) const {
    const TypeNoteDEleve *r = Get(ANumero);
    return r ? FDevoirs.GetDateDevoir(r->NumeroDevoir) : 0.0;
}

TypeEnsembleCardinal TXiNoteDEleve::ListeNotesDEleveDeService(uint32_t AService,
                                                              uint32_t AEleve) const {
    TypeEnsembleCardinal r;
    // A mark row holds no service number, so the search starts from the service's assessments and
    // tries each with the pupil. A result of 0 means no row for that assessment; absences are
    // kept.
    for (const uint32_t devoir : FDevoirs.DevoirsDeService(AService))
        if (const uint32_t n = NumeroNoteDEleveDeDevoir(devoir, AEleve)) r.Add(n);
    return r;
}

TCardinalDynArray TXiNoteDEleve::ListeNotesDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                               TDateTime AFin) const {
    TCardinalDynArray r;
    // The negated form also returns an empty list for a NaN end, which a test for AFin <= 0.0
    // would let through.
    if (!(AFin > 0.0)) return r;
    for (const uint32_t n : ListeNotesDEleve(AEleve))
        if (const TypeDevoir *devoir = FDevoirs.Get(Get(n)->NumeroDevoir);
            devoir && DateDansIntervalle(devoir->DateDevoir, ADebut, AFin))
            r.push_back(n);
    return r;
}

TDateTime TXiNoteDEleve::DateDernierDevoirDEleveAvantLe(uint32_t AEleve, TDateTime ADate) const {
    TDateTime r = 0.0;
    // Dates at or below 0.0 are skipped, which leaves 0.0 free to mean none. With assessments
    // dated 10, 20 and 30 and ADate at 25, the result is 20.
    for (const uint32_t devoir : DevoirsDEleve(AEleve))
        if (const TDateTime d = FDevoirs.GetDateDevoir(devoir); d > 0.0 && d <= ADate)
            r = std::max(r, d);
    return r;
}

template <class F>
TDateTime TXiNoteDEleve::DateDeNotesSansAbsence(std::span<const uint32_t> ANotes, TDateTime ADebut,
                                                TDateTime AFin, TDateTime ADepart,
                                                F ACombiner) const {
    // ADepart is both the starting value and the answer when no mark qualifies, so it must lose to
    // any real date under ACombiner: low for a maximum, high for a minimum.
    TDateTime r = ADepart;
    for (const uint32_t n : ANotes) {
        const TypeNoteDEleve *note = Get(n);
        // A number without a row is passed over like an absence, so a stale list does not stop the
        // search.
        if (!note || EstAbsence(note->Note)) continue;
        const TypeDevoir *devoir = FDevoirs.Get(note->NumeroDevoir);
        if (devoir && DateDansIntervalle(devoir->DateDevoir, ADebut, AFin))
            r = ACombiner(r, devoir->DateDevoir);
    }
    return r;
}

TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
    std::span<const uint32_t> ANotes, TDateTime ADebut, TDateTime AFin) const {
    // With marks dated 12.0 and 15.5 in the interval, the result goes from 0.0 to 12.0, then to
    // 15.5.
    return DateDeNotesSansAbsence(ANotes, ADebut, AFin, 0.0,
                                  [](TDateTime A, TDateTime B) { return std::max(A, B); });
}

TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(
    std::span<const uint32_t> ANotes, TDateTime ADebut, TDateTime AFin) const {
    return DateDeNotesSansAbsence(ANotes, ADebut, AFin, DateFinOuverte,
                                  [](TDateTime A, TDateTime B) { return std::min(A, B); });
}

TDateTime TXiNoteDEleve::DateDerniereNoteDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
    // The list is a temporary that lives until the whole expression ends, so the span over it
    // stays valid during the call.
    return DateDerniereNoteDeNotesSansAbsenceEntreLesDates(ListeNotesDEleve(AEleve), ADebut, AFin);
}

TDateTime TXiNoteDEleve::DatePremiereNoteDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
    return DatePremiereNoteDeNotesSansAbsenceEntreLesDates(ListeNotesDEleve(AEleve), ADebut, AFin);
}
