#pragma once

#include "core/conteneurs/DetailConteneurs.h"
#include "core/conteneurs/Ordres.h"

#include <QList>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

// The design shared by the mapping records: a map from unique keys to values held by value.
//
// Pairs live in a slot array (Assocs); freed slots (Trous) are reused last freed first. An
// index of slot numbers by key (IndexParCle) and, with AvecLookupInverse, one by value then
// key (IndexParValeur) are searched by bisection. The four arrays are shared between copies
// of the record and copied before the first write into a shared one, so a copy or an
// iterator keeps the content of the moment it was taken. The arrays grow by 10 slots.
//
// OV orders the values for the inverse index; void when the values have no order.
template <class K, class V, class OK, class OV> class TMappingBase {
public:
    struct _TAB_ASSOCS {
        K Cle;
        V Valeur;
    };

    // Walks one index as it was when the iterator was made: MoveNext steps (forwards or
    // backwards) and answers whether there is a current pair.
    class TIterateurMapping {
    public:
        TIterateurMapping() = default;
        TIterateurMapping(const TMappingBase &AMapping, bool ATriParValeur, bool AReverse)
            : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur
                                                                 : AMapping.IndexParCle),
              FReverse(AReverse), FAssocs(AMapping.Assocs) {
            const int32_t n = AMapping.NbAssocsIndexees;
            FIndexCourant = AReverse ? n : -1;
            FLimIndex = AReverse ? 0 : n - 1;
        }
        bool MoveNext() {
            if (FIndexCourant == FLimIndex) return false;
            FIndexCourant += FReverse ? -1 : 1;
            return true;
        }
        const K &CurrentKey() const { return Paire().Cle; }
        const V &CurrentValue() const { return Paire().Valeur; }
        const _TAB_ASSOCS &CurrentPair() const { return Paire(); }

    protected:
        const _TAB_ASSOCS &Paire() const {
            return FAssocs.constData()[FIndex.constData()[FIndexCourant]];
        }

    private:
        QList<int32_t> FIndex;
        int32_t FLimIndex = -1;
        int32_t FIndexCourant = -1;
        bool FReverse = false;
        QList<_TAB_ASSOCS> FAssocs;
    };

    // The range-for form of an iterator whose Current gives what the loop visits.
    template <class I> class TCurseur {
    public:
        explicit TCurseur(const I &AIterateur) : FIterateur(AIterateur) {
            FValide = FIterateur.MoveNext();
        }
        decltype(auto) operator*() const { return FIterateur.Current(); }
        TCurseur &operator++() {
            FValide = FIterateur.MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return !FValide; }

    private:
        I FIterateur;
        bool FValide;
    };

    // An iterator whose Current is the key, the value or the pair.
    template <int Projection> class TIterateurProjete : public TIterateurMapping {
    public:
        using TIterateurMapping::TIterateurMapping;
        const auto &Current() const {
            if constexpr (Projection == 0)
                return this->CurrentKey();
            else if constexpr (Projection == 1)
                return this->CurrentValue();
            else
                return this->CurrentPair();
        }
        TIterateurProjete GetEnumerator() const { return *this; }
        TCurseur<TIterateurProjete> begin() const { return TCurseur<TIterateurProjete>(*this); }
        std::default_sentinel_t end() const { return {}; }
    };
    using TIterateurMappingClef = TIterateurProjete<0>;
    using TITerateurMappingValeur = TIterateurProjete<1>;
    using TIterateurCouple = TIterateurProjete<2>;

    int32_t Count() const { return NbAssocsIndexees; }
    bool HasKey(const K &ACle) const {
        int32_t pos;
        return ChercherCle(ACle, pos);
    }
    // Removes the key; false, nothing changed, when it is absent.
    bool DelKey(const K &ACle) {
        int32_t pos;
        if (!ChercherCle(ACle, pos)) return false;
        const int32_t slot = IndexParCle.at(pos);
        if constexpr (AvecOrdreValeurs) {
            if (AvecLookupInverse) {
                int32_t posValeur;
                ChercherPaireValeurs(ACle, Assocs.at(slot).Valeur, posValeur);
                Retirer(IndexParValeur, posValeur, NbAssocsIndexees);
            }
        }
        Retirer(IndexParCle, pos, NbAssocsIndexees);
        --NbAssocsIndexees;
        Assocs[slot].Valeur = V{};
        const int32_t posTrou = NbAssocs - NbAssocsIndexees - 1;
        if (posTrou >= Trous.size()) Trous.resize(posTrou + 10);
        Trous[posTrou] = slot;
        return true;
    }
    // The key at a position of the key index (or of the value index), without check.
    const K &KeyOfIndex(int32_t AIndice, bool AParValeur = false) const {
        const QList<int32_t> &index =
            AParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
        return Assocs.constData()[index.constData()[AIndice]].Cle;
    }
    const V &ValueOfIndex(int32_t AIndice, bool AParValeur = false) const {
        const QList<int32_t> &index =
            AParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
        return Assocs.constData()[index.constData()[AIndice]].Valeur;
    }
    // The key's position in the key index; -1 when absent.
    int32_t IndexOf(const K &ACle) const {
        int32_t pos;
        return ChercherCle(ACle, pos) ? pos : -1;
    }

    // Key order, or value order when ATriParValeur and the inverse index is kept.
    TIterateurMappingClef Keys(bool ATriParValeur = false, bool AReverse = false) const {
        return TIterateurMappingClef(*this, ATriParValeur, AReverse);
    }
    TITerateurMappingValeur Values(bool ATriParValeur = false, bool AReverse = false) const {
        return TITerateurMappingValeur(*this, ATriParValeur, AReverse);
    }
    TIterateurCouple Paires(bool ATriParValeur = false, bool AReverse = false) const {
        return TIterateurCouple(*this, ATriParValeur, AReverse);
    }

    // High-water mark of the slot array.
    int32_t NombreEmplacements() const { return NbAssocs; }
    bool LookupInverse() const { return AvecLookupInverse; }

protected:
    static constexpr bool AvecOrdreValeurs = !std::is_void_v<OV>;

    // Empties the map; the capacities stay.
    void Vider() {
        Trous.clear();
        NbAssocs = 0;
        NbAssocsIndexees = 0;
    }

    const _TAB_ASSOCS &PaireParCle(int32_t APos) const {
        return Assocs.constData()[IndexParCle.constData()[APos]];
    }
    const _TAB_ASSOCS &PaireParValeur(int32_t APos) const {
        return Assocs.constData()[IndexParValeur.constData()[APos]];
    }

    bool ChercherCle(const K &ACle, int32_t &APos) const {
        return DetailConteneurs::Bissection(
            0, NbAssocsIndexees - 1,
            [&](int32_t m) { return OK::Comparer(ACle, PaireParCle(m).Cle); }, false, APos);
    }
    // The first association of the value in value order.
    bool ChercherValeur(const V &AValeur, int32_t &APos) const requires AvecOrdreValeurs {
        return DetailConteneurs::Bissection(
            0, NbAssocsIndexees - 1,
            [&](int32_t m) { return OV::Comparer(AValeur, PaireParValeur(m).Valeur); }, true, APos);
    }
    bool ChercherPaireValeurs(const K &ACle, const V &AValeur,
                              int32_t &APos) const requires AvecOrdreValeurs {
        const auto comparer = [&](int32_t m) {
            const _TAB_ASSOCS &p = PaireParValeur(m);
            const int32_t c = OV::Comparer(AValeur, p.Valeur);
            return c != 0 ? c : OK::Comparer(ACle, p.Cle);
        };
        return DetailConteneurs::Bissection(0, NbAssocsIndexees - 1, comparer, false, APos);
    }

    // Inserts {key, value} at APosCle of the key index.
    void Inserer(int32_t APosCle, const K &ACle, const V &AValeur) {
        int32_t slot;
        if (NbAssocs == NbAssocsIndexees) {
            if (NbAssocs >= Assocs.size()) Assocs.resize(NbAssocs + 10);
            slot = NbAssocs++;
        } else {
            slot = Trous.at(NbAssocs - NbAssocsIndexees - 1);
        }
        Assocs[slot] = {ACle, AValeur};
        int32_t posValeur = 0;
        if constexpr (AvecOrdreValeurs)
            if (AvecLookupInverse) ChercherPaireValeurs(ACle, AValeur, posValeur);
        Placer(IndexParCle, APosCle, slot, NbAssocsIndexees);
        ++NbAssocsIndexees;
        if constexpr (AvecOrdreValeurs)
            if (AvecLookupInverse) Placer(IndexParValeur, posValeur, slot, NbAssocsIndexees - 1);
    }

    // The value of the pair at APosCle becomes AValeur, both indexes kept in order.
    void Changer(int32_t APosCle, const V &AValeur) {
        const int32_t slot = IndexParCle.at(APosCle);
        if constexpr (AvecOrdreValeurs) {
            if (AvecLookupInverse) {
                const K cle = Assocs.at(slot).Cle;
                int32_t posValeur;
                ChercherPaireValeurs(cle, Assocs.at(slot).Valeur, posValeur);
                Retirer(IndexParValeur, posValeur, NbAssocsIndexees);
                Retirer(IndexParCle, APosCle, NbAssocsIndexees);
                --NbAssocsIndexees;
                int32_t posCle;
                ChercherCle(cle, posCle);
                ChercherPaireValeurs(cle, AValeur, posValeur);
                Placer(IndexParCle, posCle, slot, NbAssocsIndexees);
                Placer(IndexParValeur, posValeur, slot, NbAssocsIndexees);
                ++NbAssocsIndexees;
            }
        }
        Assocs[slot].Valeur = AValeur;
    }

    QList<_TAB_ASSOCS> Assocs;
    QList<int32_t> Trous;
    QList<int32_t> IndexParCle;
    QList<int32_t> IndexParValeur;
    int32_t NbAssocs = 0;
    int32_t NbAssocsIndexees = 0;
    bool AvecLookupInverse = false;

private:
    // Puts ASlot at APos of an index holding ACount entries, growing it by 10 when full.
    static void Placer(QList<int32_t> &AIndex, int32_t APos, int32_t ASlot, int32_t ACount) {
        if (ACount >= AIndex.size()) AIndex.resize(ACount + 10);
        int32_t *d = AIndex.data();
        std::memmove(d + APos + 1, d + APos, size_t(ACount - APos) * sizeof(int32_t));
        d[APos] = ASlot;
    }
    static void Retirer(QList<int32_t> &AIndex, int32_t APos, int32_t ACount) {
        int32_t *d = AIndex.data();
        std::memmove(d + APos, d + APos + 1, size_t(ACount - APos - 1) * sizeof(int32_t));
    }
};
