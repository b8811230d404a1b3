/*
 * Holds unsigned values in one buffer whose capacity moves by a step; callers count positions from
 * 1, the buffer from 0. Ajouter keeps an ascending array ascending and without duplicates, and the
 * binary search, removal by value and set operations rely on that order. AjouterEnFin and
 * Concatener can break it, after which only the scanning methods, ChercherNonTrie and
 * SupprimerDoublons, still find values reliably.
 */
#include "calc/conteneurs/TableauIndices.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>

TAV_RESSOURCE(TableauIndices, RS_PositionHorsTableau,
              "Position %d hors du tableau d'indices (1 à %d)")

TTableauIndices::TTableauIndices(int32_t APas, bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer), FPas(APas) {}

// The limit is the count, not the capacity, so the spare zeros after the last value cannot be read
// as values.
void TTableauIndices::VerifierPosition(int32_t APosition) const {
    if (APosition < 1 || APosition > FNombre)
        throw ERangeError(
            Format(ChargerChaineRessourceTraduite(TableauIndices_RS_PositionHorsTableau), APosition,
                   FNombre));
}

// resize fills new entries with 0, which keeps the tail after FNombre at zero. It may also move
// the buffer, so pointers taken earlier must not be used afterwards.
void TTableauIndices::Reallouer(int32_t ACapacite) {
    FCapacite = ACapacite;
    FValeurs.resize(size_t(ACapacite));
}

// Works out the final capacity first so that there is at most one reallocation: step 16, capacity
// 16 and 40 values wanted give 32, then 48.
void TTableauIndices::PrevoirPour(int32_t ANombre) {
    int32_t capacite = FCapacite;
    while (capacite < ANombre) capacite += PasEffectif();
    if (capacite != FCapacite) Reallouer(capacite);
}

// Step and capacity are not written; the reader rounds the capacity up with its own step.
void TTableauIndices::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteInteger(FNombre);
    for (int32_t i = 0; i < FNombre; ++i) AFormateur->WriteCardinal(FValeurs[size_t(i)]);
}

void TTableauIndices::Deserialiser(IFormatter *AFormateur, TClass) {
    Vider();
    // The rounding below divides by the step, so 0 cannot stay.
    if (FPas == 0) FPas = 16;
    const int32_t nombre =
        LireNombreBorne(AFormateur, TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    if (nombre == 0) return;
    // Rounds up to a whole number of steps: 17 values with step 16 give (17 + 15) / 16 * 16 = 32.
    Reallouer((nombre + FPas - 1) / FPas * FPas);
    for (int32_t i = 0; i < nombre; ++i) FValeurs[size_t(i)] = AFormateur->ReadCardinal();
    // Set last, so a read that throws midway leaves an array that counts no values.
    FNombre = nombre;
}

// Scans the values already kept for each one, since the array need not be sorted: 5, 3, 5, 1
// becomes 5, 3, 1. The capacity does not change.
void TTableauIndices::SupprimerDoublons() {
    std::vector<uint32_t> vus;
    vus.reserve(size_t(FNombre));
    for (int32_t i = 0; i < FNombre; ++i) {
        const uint32_t v = FValeurs[size_t(i)];
        if (std::find(vus.begin(), vus.end(), v) == vus.end()) vus.push_back(v);
    }
    std::fill(FValeurs.begin(), FValeurs.end(), 0u);
    std::copy(vus.begin(), vus.end(), FValeurs.begin());
    FNombre = int32_t(vus.size());
}

void TTableauIndices::Vider() {
    FValeurs.clear();
    FValeurs.shrink_to_fit();
    FNombre = 0;
    FCapacite = 0;
}

uint32_t TTableauIndices::Items(int32_t APosition) const {
    VerifierPosition(APosition);
    return FValeurs[size_t(APosition - 1)];
}

// Narrows the open interval between bas and haut, both starting just outside the values. In 3, 5,
// 9, looking for 6 tries 5 (bas = 2), then 9 (haut = 3), and answers false with position 3, where
// 6 would go.
bool TTableauIndices::Chercher(uint32_t AValeur, int32_t &APosition) const {
    int32_t bas = 0, haut = FNombre + 1;
    while (haut - bas > 1) {
        const int32_t m = (bas + haut) / 2;
        const uint32_t v = FValeurs[size_t(m - 1)];
        // On equality both tests hold, so bas and haut meet at m and the loop ends with haut on
        // the value.
        if (AValeur <= v) haut = m;
        if (AValeur >= v) bas = m;
    }
    APosition = haut;
    return haut <= FNombre && FValeurs[size_t(haut - 1)] == AValeur;
}

bool TTableauIndices::ChercherNonTrie(uint32_t AValeur, int32_t &APosition) const {
    for (int32_t i = 0; i < FNombre; ++i)
        if (FValeurs[size_t(i)] == AValeur) {
            // APosition is written only on success; a caller must not read it after false.
            APosition = i + 1;
            return true;
        }
    return false;
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
    int32_t pos = FNombre + 1;
    if (FNombre == 0 || FValeurs[size_t(FNombre - 1)] < AValeur) {
        // Above the last: no search.
    } else if (Chercher(AValeur, pos)) {
        return false;
    }
    if (FNombre == FCapacite) Reallouer(FCapacite + PasEffectif());
    // Taken after Reallouer, which may have moved the buffer.
    uint32_t *d = FValeurs.data();
    // Goes from the last value down because the ranges overlap by all but one entry.
    std::move_backward(d + pos - 1, d + FNombre, d + FNombre + 1);
    d[pos - 1] = AValeur;
    ++FNombre;
    return true;
}

void TTableauIndices::AjouterTableau(std::span<const uint32_t> AValeurs) {
    for (uint32_t v : AValeurs) Ajouter(v);
}

bool TTableauIndices::AjouterEnFin(uint32_t AValeur) {
    if (FNombre == FCapacite) Reallouer(FCapacite + PasEffectif());
    FValeurs[size_t(FNombre++)] = AValeur;
    return true;
}

void TTableauIndices::Supprimer(int32_t APosition) {
    VerifierPosition(APosition);
    uint32_t *d = FValeurs.data();
    // APosition counts from 1, so d + APosition is already the value after the removed one.
    std::move(d + APosition, d + FNombre, d + APosition - 1);
    d[--FNombre] = 0;
    // Shrinks once a whole step is free: with step 16 and capacity 32, going from 17 to 16 values
    // brings it to 16. A step of 0 never shrinks.
    if (FPas > 0 && FNombre == FCapacite - FPas) Reallouer(FCapacite - FPas);
}

bool TTableauIndices::Enlever(uint32_t AValeur) {
    int32_t pos;
    if (!Chercher(AValeur, pos)) return false;
    Supprimer(pos);
    return true;
}

void TTableauIndices::Copier(const TTableauIndices &ASource) {
    if (&ASource == this) return;
    FValeurs = ASource.FValeurs;
    FNombre = ASource.FNombre;
    FCapacite = ASource.FCapacite;
}

// An array without capacity simply takes the source, unsorted or not. Otherwise the merge goes
// through a temporary vector, because writing into FValeurs would overwrite values still to be
// read.
void TTableauIndices::Union(const TTableauIndices &ASource) {
    if (FCapacite == 0) {
        Copier(ASource);
        return;
    }
    PrevoirPour(FNombre + ASource.FNombre);
    std::vector<uint32_t> fusion;
    fusion.reserve(size_t(FNombre + ASource.FNombre));
    std::set_union(begin(), end(), ASource.begin(), ASource.end(), std::back_inserter(fusion));
    std::fill(FValeurs.begin(), FValeurs.end(), 0u);
    std::copy(fusion.begin(), fusion.end(), FValeurs.begin());
    FNombre = int32_t(fusion.size());
}

// Enlever removes one occurrence per value of the source and needs this array sorted; the source
// may be in any order.
void TTableauIndices::Difference(const TTableauIndices &ASource) {
    const QList<uint32_t> valeurs = ASource.EnTableau(); // ASource may be this very array
    for (uint32_t v : valeurs) Enlever(v);
}

void TTableauIndices::Concatener(const TTableauIndices &ASource) {
    if (FCapacite == 0) {
        Copier(ASource);
        return;
    }
    // Copied before PrevoirPour, which may move the buffer the source reads from when it is this
    // very array.
    const QList<uint32_t> valeurs = ASource.EnTableau();
    PrevoirPour(FNombre + int32_t(valeurs.size()));
    std::copy(valeurs.begin(), valeurs.end(), FValeurs.begin() + FNombre);
    FNombre += int32_t(valeurs.size());
}

bool TTableauIndices::EstInclusDans(const TTableauIndices &AAutre) const {
    return std::includes(AAutre.begin(), AAutre.end(), begin(), end());
}

// Advances whichever side holds the smaller value, as it cannot occur further on in the other
// sorted array; one pass over both is enough.
bool TTableauIndices::Intersecte(const TTableauIndices &AAutre) const {
    const uint32_t *a = begin(), *b = AAutre.begin();
    while (a != end() && b != AAutre.end()) {
        if (*a == *b) return true;
        if (*a < *b)
            ++a;
        else
            ++b;
    }
    return false;
}

QList<uint32_t> TTableauIndices::EnTableau() const { return QList<uint32_t>(begin(), end()); }
