#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The entries of a sorted index: article numbers in the caller's order, held in small
// blocks so that an insertion or a removal moves at most one block. The block sizes are
// summed in a Fenwick tree, so a rank is found in O(log blocks). Each number remembers
// its block: removing it or reading its rank compares no record (a record edited in place
// or already given back cannot mislead it). Reading the rank after (or before) the last
// one read stays in or next to the same block, O(1): walks by rank cost a step each.
// Reads allocate nothing.
//
// A list made with keys holds beside each number the integer key its index sorts it by, in
// the same block at the same place, so that a search reads the keys side by side instead of
// the rows scattered in the table.
class TListeBlocs {
public:
    static constexpr size_t npos = size_t(-1);
    // The key of an entry: the index's key fields packed, the first field highest.
    __extension__ typedef unsigned __int128 TCle;

    // Numbers run from ABase + 1 (the table's base).
    explicit TListeBlocs(uint32_t ABase, bool AAvecCles = false)
        : FBase(ABase), FAvecCles(AAvecCles) {}

    bool AvecCles() const { return FAvecCles; }

    size_t Taille() const { return FTaille; }
    // ARang in 0 .. Taille() - 1.
    uint32_t A(size_t ARang) const {
        if (FCacheBloc < FBlocs.size()) {
            const size_t taille = FBlocs[FCacheBloc].Numeros.size();
            if (ARang - FCacheDebut < taille)
                return FBlocs[FCacheBloc].Numeros[ARang - FCacheDebut];
            if (ARang == FCacheDebut + taille && FCacheBloc + 1 < FBlocs.size()) {
                FCacheDebut += taille;
                return FBlocs[++FCacheBloc].Numeros[0];
            }
            if (ARang + 1 == FCacheDebut && FCacheBloc > 0) {
                FCacheDebut -= FBlocs[--FCacheBloc].Numeros.size();
                return FBlocs[FCacheBloc].Numeros.back();
            }
        }
        return Chercher(ARang);
    }
    // The key of the entry at ARang, in a list made with keys.
    TCle CleA(size_t ARang) const {
        A(ARang);
        return FBlocs[FCacheBloc].Cles[ARang - FCacheDebut];
    }
    // The last entry's number and key (a list made with keys); the list is not empty.
    uint32_t Dernier() const { return FDerniers.back(); }
    TCle DerniereCle() const { return FDernieresCles.back(); }
    // The entries from ARang (0 .. Taille() - 1) to the end of its block, in place: valid
    // until the list changes. Empty past the end.
    std::span<const uint32_t> Suite(size_t ARang) const {
        if (ARang >= FTaille) return {};
        A(ARang);
        const std::vector<uint32_t> &numeros = FBlocs[FCacheBloc].Numeros;
        return std::span<const uint32_t>(numeros).subspan(ARang - FCacheDebut);
    }
    // The rank of the first entry for which AAvant(number) is false; AAvant holds for a
    // prefix of the entries. Taille() when it holds for all.
    template <class F> size_t PremierNonAvant(F AAvant) const {
        const size_t bloc = size_t(
            std::partition_point(FDerniers.begin(), FDerniers.end(), AAvant) - FDerniers.begin());
        if (bloc == FBlocs.size()) return FTaille;
        const std::vector<uint32_t> &numeros = FBlocs[bloc].Numeros;
        const auto i = std::partition_point(numeros.begin(), numeros.end(), AAvant);
        // The entry found is read next, most of the time.
        FCacheBloc = bloc;
        FCacheDebut = Prefixe(bloc);
        return FCacheDebut + size_t(i - numeros.begin());
    }
    // The same over the keys: AAvant(key, number) holds for a prefix of the entries.
    template <class F> size_t PremierNonAvantCle(F AAvant) const {
        const size_t bloc =
            Partition(FDernieresCles.data(), FDerniers.data(), FBlocs.size(), AAvant);
        if (bloc == FBlocs.size()) return FTaille;
        const TBloc &b = FBlocs[bloc];
        const size_t i = Partition(b.Cles.data(), b.Numeros.data(), b.Numeros.size(), AAvant);
        FCacheBloc = bloc;
        FCacheDebut = Prefixe(bloc);
        return FCacheDebut + i;
    }
    // ANumero, not held yet, at rank ARang (0 .. Taille()), with its key in a list made
    // with keys; the caller keeps the order.
    void Inserer(size_t ARang, uint32_t ANumero, TCle ACle = 0);
    bool Contient(uint32_t ANumero) const { return IdDe(ANumero) != 0; }
    // npos when not held.
    size_t RangDe(uint32_t ANumero) const;
    // Nothing when not held.
    void Retirer(uint32_t ANumero);
    void Vider();
    // The content replaced by ANumeros, in that order (with their keys ACles in a list made
    // with keys, as many).
    void Remplir(const std::vector<uint32_t> &ANumeros, const std::vector<TCle> &ACles = {});
    // Every entry in order, appended to ADestination (and its key to ACles).
    void Copier(std::vector<uint32_t> &ADestination) const;
    void Copier(std::vector<uint32_t> &ADestination, std::vector<TCle> &ACles) const;

private:
    // Blocks split past KMax entries and merge with a neighbour below KMax / 4.
    static constexpr size_t KMax = 128;

    struct TBloc {
        std::vector<uint32_t> Numeros;
        // Numeros' keys, in a list made with keys.
        std::vector<TCle> Cles;
        uint32_t Id;
    };

    template <class F>
    static size_t Partition(const TCle *ACles, const uint32_t *ANumeros, size_t ATaille, F AAvant) {
        size_t debut = 0;
        while (ATaille > 0) {
            const size_t moitie = ATaille / 2;
            if (AAvant(ACles[debut + moitie], ANumeros[debut + moitie])) {
                debut += moitie + 1;
                ATaille -= moitie + 1;
            } else {
                ATaille = moitie;
            }
        }
        return debut;
    }

    size_t Emplacement(uint32_t ANumero) const { return size_t(ANumero - FBase - 1); }
    // The block id + 1 of a held number, 0 otherwise.
    uint32_t IdDe(uint32_t ANumero) const {
        const size_t e = Emplacement(ANumero);
        return e < FPlaces.size() ? FPlaces[e] : 0;
    }
    void Placer(uint32_t ANumero, uint32_t AId);
    uint32_t Chercher(size_t ARang) const;
    size_t Prefixe(size_t ABloc) const {
        size_t s = 0;
        for (size_t i = ABloc; i > 0; i -= i & (~i + 1)) s += FArbre[i];
        return s;
    }
    void Ajouter(size_t ABloc, int32_t ADelta);
    TBloc NouveauBloc();
    // After blocks were added or taken away: the block of each id and the tree again.
    void Reorganiser();
    // A block just added at the end: its place, last entry and node of the tree.
    void AjouterDernierBloc();

    uint32_t FBase;
    bool FAvecCles;
    size_t FTaille = 0;
    std::vector<TBloc> FBlocs;
    // The last number of each block, side by side for the search of a place.
    std::vector<uint32_t> FDerniers;
    // Their keys, in a list made with keys.
    std::vector<TCle> FDernieresCles;
    // Per number (from FBase + 1): its block's id + 1, 0 when not held.
    std::vector<uint32_t> FPlaces;
    // Per block id: its position in FBlocs.
    std::vector<uint32_t> FPositions;
    std::vector<uint32_t> FIdsLibres;
    // Fenwick tree of the block sizes, from 1.
    std::vector<uint32_t> FArbre;
    // The block last read and the rank of its first entry.
    mutable size_t FCacheBloc = npos;
    mutable size_t FCacheDebut = 0;
};
