/*
 * Keeps a set of inclusive intervals merged while stretches are added to it or cut from it. The
 * algorithms rest on three operations left to derived classes: list the rows, create one, delete
 * one. A row is not resized in place: it is deleted, and its new extent is created.
 */
#include "services/conseils/IntervallesIndisponibilite.h"

#include "school/types/IntervalPlaces.h"

#include <algorithm>

namespace {

// Widened so that the place after the last one is still a number.
bool SeRencontrent(uint64_t A, uint64_t B, uint64_t C, uint64_t D) { return C <= B && D >= A; }
bool SeTouchent(uint64_t A, uint64_t B, uint64_t C, uint64_t D) { return B + 1 == C || D + 1 == A; }

} // namespace

void TIntervallesIndisponibilite::Ajouter(uint32_t ADebut, uint32_t AFin) {
    uint32_t a = ADebut, b = AFin;
    // Each pass absorbs one stored interval into a..b and deletes its row, until none meets or
    // touches the stretch. With 3-5 and 8-9 stored, adding 6-7 grows to 3-7, then to 3-9, and the
    // third pass creates 3-9.
    for (;;) {
        const QList<TIntervalle> liste = Intervalles();
        const auto it = std::find_if(liste.begin(), liste.end(), [&](const TIntervalle &I) {
            return SeRencontrent(a, b, I.Debut, I.Fin) || SeTouchent(a, b, I.Debut, I.Fin);
        });
        if (it == liste.end()) {
            Creer(a, b);
            return;
        }
        if (SeRencontrent(a, b, it->Debut, it->Fin)) {
            const uint32_t na = std::min(a, it->Debut), nb = std::max(b, it->Fin);
            // The stretch already lies inside a stored interval, so no row needs to change.
            if (na == it->Debut && nb == it->Fin) return;
            a = na;
            b = nb;
        } else if (uint64_t(it->Fin) + 1 == a) {
            a = it->Debut;
        } else {
            b = it->Fin;
        }
        Supprimer(it->Numero);
    }
}

// Handles the first interval met and recurses for what sticks out of it. Removing 7-8 from 5-10
// leaves 5-6 and 9-10; removing 3-12 deletes 5-10, then goes on with 3-4 and 11-12.
void TIntervallesIndisponibilite::Enlever(uint32_t ADebut, uint32_t AFin) {
    const QList<TIntervalle> liste = Intervalles();
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const TIntervalle &I) {
        return SeRencontrent(ADebut, AFin, I.Debut, I.Fin);
    });
    if (it == liste.end()) return;
    const TIntervalle i = *it;
    Supprimer(i.Numero);
    // Before the intersection, then after it: what belongs to the stretch is removed from the
    // other intervals, what belongs to the interval stays.
    if (ADebut < i.Debut)
        Enlever(ADebut, i.Debut - 1);
    else if (ADebut > i.Debut)
        Creer(i.Debut, ADebut - 1);
    // Only a strict inequality leads to the +1 or -1, so neither bound can wrap around.
    if (AFin > i.Fin)
        Enlever(i.Fin + 1, AFin);
    else if (AFin < i.Fin)
        Creer(AFin + 1, i.Fin);
}

void TIntervallesIndisponibilite::AjouterPlaces(std::span<const uint32_t> APlaces) {
    for (const TypeIntervalPlaces &p : TIntervalPlaces::CreerIntervallesDePlacesContigues(APlaces))
        Ajouter(p.PlaceDebut, p.PlaceFin);
}

void TIntervallesIndisponibilite::EnleverPlaces(std::span<const uint32_t> APlaces) {
    for (const TypeIntervalPlaces &p : TIntervalPlaces::CreerIntervallesDePlacesContigues(APlaces))
        Enlever(p.PlaceDebut, p.PlaceFin);
}
