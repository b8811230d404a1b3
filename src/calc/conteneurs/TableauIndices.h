#pragma once

#include "core/serialisation/ObjetSerialisable.h"

#include <QList>

#include <cstdint>
#include <span>
#include <vector>

// A serialisable array of 32-bit unsigned values, kept sorted when filled with Ajouter, with
// set operations on sorted arrays. Positions run from 1 to Nombre; one outside raises
// ERangeError naming it instead of reaching outside the values. The capacity grows and
// shrinks by the step (a step of 0 grows by one).
//
// Stream: the count (Integer), then each value (Cardinal) in position order. A count that the
// bytes left cannot hold is refused (EReadError) before anything is allocated.
class TTableauIndices : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TTableauIndices, TObjetSerialisable)
public:
    // Made by the readers: an empty array of step 16.
    explicit TTableauIndices(bool AAutoLiberer = true) : TTableauIndices(16, AAutoLiberer) {}
    TTableauIndices(int32_t APas, bool AAutoLiberer);

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // Keeps the first occurrence of each value, in order.
    virtual void SupprimerDoublons();

    int32_t Nombre() const { return FNombre; }
    int32_t Capacite() const { return FCapacite; }
    int32_t Pas() const { return FPas; }

    void Vider();
    uint32_t Items(int32_t APosition) const;
    // On a sorted array: true and the position of v, or false and where v would go.
    bool Chercher(uint32_t AValeur, int32_t &APosition) const;
    bool Contient(uint32_t AValeur) const {
        int32_t p;
        return Chercher(AValeur, p);
    }
    // From position 1: the first holding v.
    bool ChercherNonTrie(uint32_t AValeur, int32_t &APosition) const;
    // Sorted insertion; a value above the last is appended without a search. False, and
    // nothing changed, when v is present.
    bool Ajouter(uint32_t AValeur);
    void AjouterTableau(std::span<const uint32_t> AValeurs);
    // Without order or duplicate check.
    bool AjouterEnFin(uint32_t AValeur);
    void Supprimer(int32_t APosition);
    bool Enlever(uint32_t AValeur);
    // The source's values and capacity; the step stays.
    void Copier(const TTableauIndices &ASource);
    // Sorted merge of a sorted source, values already present skipped.
    void Union(const TTableauIndices &ASource);
    void Difference(const TTableauIndices &ASource);
    void Concatener(const TTableauIndices &ASource);
    bool EstInclusDans(const TTableauIndices &AAutre) const;
    bool Intersecte(const TTableauIndices &AAutre) const;
    QList<uint32_t> EnTableau() const;

    const uint32_t *begin() const { return FValeurs.data(); }
    const uint32_t *end() const { return FValeurs.data() + FNombre; }

private:
    void VerifierPosition(int32_t APosition) const;
    int32_t PasEffectif() const { return FPas > 0 ? FPas : 1; }
    void Reallouer(int32_t ACapacite);
    // Grows by the step until ANombre values fit.
    void PrevoirPour(int32_t ANombre);

    int32_t FCapacite = 0;
    int32_t FNombre = 0;
    int32_t FPas;
    // FCapacite entries, those after FNombre 0.
    std::vector<uint32_t> FValeurs;
};
