#pragma once

#include "core/conteneurs/DetailConteneurs.h"
#include "core/conteneurs/Ordres.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <QHash>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// Object references ordered by their address read as a signed 64-bit number.
template <class P> struct TOrdreAdresseSignee {
    static int32_t Comparer(P A, P B) {
        const auto a = int64_t(reinterpret_cast<intptr_t>(A)),
                   b = int64_t(reinterpret_cast<intptr_t>(B));
        return (a > b) - (a < b);
    }
    static bool Egal(P A, P B) { return A == B; }
};

// The design shared by the association classes: an ordered map from keys to values held in
// an object.
//
// - Entries live in a slot array; freed slots are reused last freed first and keep their
//   key with the default value. They are found through a key index (slot numbers by key,
//   then value) and, when wanted, a value index (by value, then key): bisections only.
// - An absent key reads as the default value, and storing the default value removes the
//   association, so the default is never stored.
// - With ACleUnique false a key may hold several values (one association per pair).
// - With ALibererValeurs, a value leaving the association goes to LibererValeur, once,
//   when no key holds it any more; a value replaced by SetValeur is not released (its
//   caller may still hold it).
// - Walks use cursors inside the object, over the live indexes: one walk of each kind at
//   a time. Removals wanted during a walk are recorded (MemoriserSuppression) and applied
//   after it (AppliquerSuppressions).
// The operations that need the value index answer false without it.
template <class K, class V, class OK, class OV>
class TAssociationGenerique : public TObjetInterfacable {
public:
    struct TEntree {
        K Cle;
        V Valeur;
    };

    TAssociationGenerique(const V &ADefaut, bool ACleUnique, bool ALibererValeurs,
                          bool AIndexValeurs)
        : TObjetInterfacable(true), FCleUnique(ACleUnique), FLibererValeurs(ALibererValeurs),
          FIndexValeursVoulu(AIndexValeurs), FDefaut(ADefaut) {}

    // Releases a value that leaves an association whose values are released.
    virtual void LibererValeur(V &AValeur) { (void)AValeur; }

    void Destroy() override {
        Vider();
        TObjetInterfacable::Destroy();
    }

    // Removes every association, releasing each owned value once. Options and default stay.
    void Vider() {
        if (FLibererValeurs) {
            if (FIndexValeursVoulu) {
                for (int32_t i = 0; i < FCount; ++i) {
                    V v = ValeurParValeur(i);
                    if (i + 1 < FCount && OV::Egal(ValeurParValeur(i + 1), v)) continue;
                    if (!OV::Egal(v, FDefaut)) LibererValeur(v);
                }
            } else {
                for (TEntree &e : FEntrees) {
                    if (OV::Egal(e.Valeur, FDefaut) || !OublierDetenteur(e.Valeur, true)) continue;
                    V v = e.Valeur;
                    LibererValeur(v);
                }
            }
        }
        FEntrees.clear();
        FLibres.clear();
        FIndexCles.clear();
        FIndexValeurs.clear();
        if constexpr (CompteDetenteurs) FDetenteurs.clear();
        FCount = 0;
        FSuppressions.clear();
        FCurseurCles = FCurseurValeurs = FCurseurValeursDeCle = FCurseurClesDeValeur = -1;
    }

    // The entries and indexes of a source of the same kind; options, default value and
    // pending removals stay. Not for associations that release their values, which would
    // then both own them.
    void Assign(const TAssociationGenerique &ASource) requires(!std::is_pointer_v<V>) {
        if (&ASource == this) return;
        Vider();
        FEntrees = ASource.FEntrees;
        FLibres = ASource.FLibres;
        FIndexCles = ASource.FIndexCles;
        FIndexValeurs = FIndexValeursVoulu ? ASource.FIndexValeurs : std::vector<int32_t>();
        FCount = ASource.FCount;
        if (FIndexValeursVoulu && !ASource.FIndexValeursVoulu) ReconstruireIndexValeurs();
    }

    int32_t Count() const { return FCount; }
    const V &Defaut() const { return FDefaut; }

    void SetValeur(const K &ACle, const V &AValeur) {
        int32_t pos;
        const bool trouve = ChercherCle(ACle, pos);
        if (OV::Egal(AValeur, FDefaut)) {
            if (trouve) Supprimer(pos, true);
        } else if (trouve) {
            if (!OV::Egal(FEntrees[size_t(FIndexCles[size_t(pos)])].Valeur, AValeur))
                Changer(pos, AValeur);
        } else {
            Inserer(pos, ACle, AValeur);
        }
    }

    // The value of the key (the first in key order when a key holds several), else the
    // default value.
    V GetValeur(const K &ACle) const {
        int32_t pos;
        if (!ChercherCle(ACle, pos)) return FDefaut;
        return FEntrees[size_t(FIndexCles[size_t(pos)])].Valeur;
    }

    // Adds (APresent) or removes the one association {key, value}; the default value
    // removes every association of the key. With unique keys, adding replaces the value.
    void SetAssociation(const K &ACle, const V &AValeur, bool APresent) {
        if (OV::Egal(AValeur, FDefaut)) {
            SupprimerCle(ACle);
            return;
        }
        if (FCleUnique && APresent) {
            SetValeur(ACle, AValeur);
            return;
        }
        int32_t pos;
        const bool trouve = ChercherPaireCles(ACle, AValeur, pos);
        if (APresent && !trouve)
            Inserer(pos, ACle, AValeur);
        else if (trouve && !APresent)
            Supprimer(pos, true);
    }

    // Removes every association of the key; how many went.
    int32_t SupprimerCle(const K &ACle) {
        int32_t pos;
        if (!ChercherCle(ACle, pos)) return 0;
        int32_t n = 0;
        while (pos < FCount && OK::Egal(CleParCle(pos), ACle)) {
            Supprimer(pos, true);
            ++n;
        }
        return n;
    }

    bool ExisteAssociation(const K &ACle, const V &AValeur) const {
        int32_t pos;
        return ChercherPaireCles(ACle, AValeur, pos);
    }
    bool ExisteCle(const K &ACle) const {
        int32_t pos;
        return ChercherCle(ACle, pos);
    }

    // Distinct keys; with several values per key they are counted by a key walk, which
    // leaves the key cursor idle.
    int32_t NombreCles() {
        if (FCleUnique) return FCount;
        int32_t n = 0;
        K cle;
        for (bool ok = PremiereCle(cle); ok; ok = CleSuivante(cle)) ++n;
        FCurseurCles = -1;
        return n;
    }

    // The key of the first association of the value in value order.
    bool CleDeValeur(const V &AValeur, K &ACle) const {
        int32_t pos;
        if (!FIndexValeursVoulu || !ChercherValeur(AValeur, pos)) return false;
        ACle = CleParValeur(pos);
        return true;
    }

    // The same operations under the spelling of the display engine's associations.
    bool ContientClef(const K &ACle) const { return ExisteCle(ACle); }
    int32_t NombreClefs() { return NombreCles(); }
    bool ClefDeValeur(const V &AValeur, K &ACle) const { return CleDeValeur(AValeur, ACle); }
    bool PremiereClef(K &ACle) { return PremiereCle(ACle); }
    bool ClefSuivante(K &ACle) { return CleSuivante(ACle); }
    bool PremiereClefDeValeur(const V &AValeur, K &ACle) {
        return PremiereCleDeValeur(AValeur, ACle);
    }
    bool ClefSuivanteDeValeur(const V &AValeur, K &ACle) {
        return CleSuivanteDeValeur(AValeur, ACle);
    }

    // Distinct keys in key order; CleSuivante is given the key it returned last.
    bool PremiereCle(K &ACle) {
        if (!Commencer(FCurseurCles)) return false;
        ACle = CleParCle(0);
        return true;
    }
    bool CleSuivante(K &ACle) {
        if (FCurseurCles < 0) return false;
        do {
            ++FCurseurCles;
        } while (!FCleUnique && FCurseurCles < FCount && OK::Egal(CleParCle(FCurseurCles), ACle));
        if (!Reste(FCurseurCles)) return false;
        ACle = CleParCle(FCurseurCles);
        return true;
    }

    // Distinct values in value order.
    bool PremiereValeur(V &AValeur) {
        if (!FIndexValeursVoulu || !Commencer(FCurseurValeurs)) return Arreter(FCurseurValeurs);
        AValeur = ValeurParValeur(0);
        return true;
    }
    bool ValeurSuivante(V &AValeur) {
        if (!FIndexValeursVoulu || FCurseurValeurs < 0) return false;
        const V precedente = ValeurParValeur(FCurseurValeurs);
        do {
            ++FCurseurValeurs;
        } while (FCurseurValeurs < FCount &&
                 OV::Egal(ValeurParValeur(FCurseurValeurs), precedente));
        if (!Reste(FCurseurValeurs)) return false;
        AValeur = ValeurParValeur(FCurseurValeurs);
        return true;
    }

    // The values of one key, in value order.
    bool PremiereValeurDeCle(const K &ACle, V &AValeur) {
        int32_t pos;
        if (!ChercherCle(ACle, pos)) return Arreter(FCurseurValeursDeCle);
        FCurseurValeursDeCle = pos;
        AValeur = ValeurParCle(pos);
        return true;
    }
    bool ValeurSuivanteDeCle(const K &ACle, V &AValeur) {
        if (FCurseurValeursDeCle < 0) return false;
        ++FCurseurValeursDeCle;
        if (FCurseurValeursDeCle >= FCount || !OK::Egal(CleParCle(FCurseurValeursDeCle), ACle))
            return Arreter(FCurseurValeursDeCle);
        AValeur = ValeurParCle(FCurseurValeursDeCle);
        return true;
    }

    // The keys of one value, in key order.
    bool PremiereCleDeValeur(const V &AValeur, K &ACle) {
        int32_t pos;
        if (!FIndexValeursVoulu || !ChercherValeur(AValeur, pos))
            return Arreter(FCurseurClesDeValeur);
        FCurseurClesDeValeur = pos;
        ACle = CleParValeur(pos);
        return true;
    }
    bool CleSuivanteDeValeur(const V &AValeur, K &ACle) {
        if (!FIndexValeursVoulu || FCurseurClesDeValeur < 0) return false;
        ++FCurseurClesDeValeur;
        if (FCurseurClesDeValeur >= FCount ||
            !OV::Egal(ValeurParValeur(FCurseurClesDeValeur), AValeur))
            return Arreter(FCurseurClesDeValeur);
        ACle = CleParValeur(FCurseurClesDeValeur);
        return true;
    }

    // Every association, in key order.
    bool PremiereAssociation(K &ACle, V &AValeur) {
        if (!Commencer(FCurseurCles)) return false;
        ACle = CleParCle(0);
        AValeur = ValeurParCle(0);
        return true;
    }
    bool AssociationSuivante(K &ACle, V &AValeur) {
        if (FCurseurCles < 0) return false;
        ++FCurseurCles;
        if (!Reste(FCurseurCles)) return false;
        ACle = CleParCle(FCurseurCles);
        AValeur = ValeurParCle(FCurseurCles);
        return true;
    }

    // Every association, in value order.
    bool PremiereAssociationParValeur(K &ACle, V &AValeur) {
        if (!FIndexValeursVoulu || !Commencer(FCurseurValeurs)) return Arreter(FCurseurValeurs);
        ACle = CleParValeur(0);
        AValeur = ValeurParValeur(0);
        return true;
    }
    bool AssociationSuivanteParValeur(K &ACle, V &AValeur) {
        if (!FIndexValeursVoulu || FCurseurValeurs < 0) return false;
        ++FCurseurValeurs;
        if (!Reste(FCurseurValeurs)) return false;
        ACle = CleParValeur(FCurseurValeurs);
        AValeur = ValeurParValeur(FCurseurValeurs);
        return true;
    }

    void TerminerParcoursValeurs() { FCurseurValeurs = FCurseurValeursDeCle = -1; }
    void TerminerParcoursCles() { FCurseurCles = FCurseurClesDeValeur = -1; }

    // The key at a position of the key index.
    K CleDIndice(int32_t APos) const {
        if (APos < 0 || APos >= FCount) LeverErreurEtendue();
        return CleParCle(APos);
    }

    void MemoriserSuppression(const K &ACle, const V &AValeur) {
        FSuppressions.push_back({ACle, AValeur});
    }
    // Applies and forgets the recorded removals, in recording order; how many went. A
    // recorded default value stands for every association of its key.
    int32_t AppliquerSuppressions() {
        int32_t total = 0;
        const std::vector<TEntree> suppressions = std::move(FSuppressions);
        FSuppressions.clear();
        for (const TEntree &s : suppressions) {
            if (OV::Egal(s.Valeur, FDefaut)) {
                total += SupprimerCle(s.Cle);
            } else {
                int32_t pos;
                if (ChercherPaireCles(s.Cle, s.Valeur, pos)) {
                    Supprimer(pos, true);
                    ++total;
                }
            }
        }
        return total;
    }
    void OublierSuppressions() { FSuppressions.clear(); }
    int32_t NombreSuppressions() const { return int32_t(FSuppressions.size()); }

    // Removes {key, value} without releasing the value, whatever the options.
    bool ExtraireAssociation(const K &ACle, const V &AValeur) {
        int32_t pos;
        if (!ChercherPaireCles(ACle, AValeur, pos)) return false;
        Supprimer(pos, false);
        return true;
    }

    // The high-water mark of the slot array (free slots included).
    int32_t NombreEmplacements() const { return int32_t(FEntrees.size()); }

protected:
    const K &CleParCle(int32_t APos) const {
        return FEntrees[size_t(FIndexCles[size_t(APos)])].Cle;
    }
    const V &ValeurParCle(int32_t APos) const {
        return FEntrees[size_t(FIndexCles[size_t(APos)])].Valeur;
    }
    const K &CleParValeur(int32_t APos) const {
        return FEntrees[size_t(FIndexValeurs[size_t(APos)])].Cle;
    }
    const V &ValeurParValeur(int32_t APos) const {
        return FEntrees[size_t(FIndexValeurs[size_t(APos)])].Valeur;
    }

private:
    bool Commencer(int32_t &ACurseur) {
        if (FCount == 0) return Arreter(ACurseur);
        ACurseur = 0;
        return true;
    }
    bool Reste(int32_t &ACurseur) {
        if (ACurseur < FCount) return true;
        return Arreter(ACurseur);
    }
    static bool Arreter(int32_t &ACurseur) {
        ACurseur = -1;
        return false;
    }

    // The bisections work on the first FCount entries of an index. The key search stops on
    // a match with unique keys, and otherwise goes on to the first association of the key;
    // the value search always goes on to the first association of the value.
    bool ChercherCle(const K &ACle, int32_t &APos) const {
        return DetailConteneurs::Bissection(
            0, FCount - 1, [&](int32_t m) { return OK::Comparer(ACle, CleParCle(m)); }, !FCleUnique,
            APos);
    }
    bool ChercherValeur(const V &AValeur, int32_t &APos) const {
        return DetailConteneurs::Bissection(
            0, FCount - 1, [&](int32_t m) { return OV::Comparer(AValeur, ValeurParValeur(m)); },
            true, APos);
    }
    template <bool ParValeur>
    bool ChercherPaire(const K &ACle, const V &AValeur, int32_t &APos) const {
        const auto comparer = [&](int32_t m) {
            if constexpr (ParValeur) {
                const int32_t c = OV::Comparer(AValeur, ValeurParValeur(m));
                return c != 0 ? c : OK::Comparer(ACle, CleParValeur(m));
            } else {
                const int32_t c = OK::Comparer(ACle, CleParCle(m));
                return c != 0 ? c : OV::Comparer(AValeur, ValeurParCle(m));
            }
        };
        return DetailConteneurs::Bissection(0, FCount - 1, comparer, false, APos);
    }
    bool ChercherPaireCles(const K &ACle, const V &AValeur, int32_t &APos) const {
        return ChercherPaire<false>(ACle, AValeur, APos);
    }
    bool ChercherPaireValeurs(const K &ACle, const V &AValeur, int32_t &APos) const {
        return ChercherPaire<true>(ACle, AValeur, APos);
    }

    void Inserer(int32_t APosCle, const K &ACle, const V &AValeur) {
        int32_t slot;
        if (FLibres.empty()) {
            slot = int32_t(FEntrees.size());
            FEntrees.push_back({ACle, AValeur});
        } else {
            slot = FLibres.back();
            FLibres.pop_back();
            FEntrees[size_t(slot)] = {ACle, AValeur};
        }
        int32_t posValeur = 0;
        if (FIndexValeursVoulu) ChercherPaireValeurs(ACle, AValeur, posValeur);
        FIndexCles.insert(FIndexCles.begin() + APosCle, slot);
        ++FCount;
        if (FIndexValeursVoulu) FIndexValeurs.insert(FIndexValeurs.begin() + posValeur, slot);
        AjouterDetenteur(AValeur);
    }

    void Supprimer(int32_t APosCle, bool ALiberer) {
        const int32_t slot = FIndexCles[size_t(APosCle)];
        TEntree &e = FEntrees[size_t(slot)];
        if (FIndexValeursVoulu) {
            int32_t posValeur;
            ChercherPaireValeurs(e.Cle, e.Valeur, posValeur);
            FIndexValeurs.erase(FIndexValeurs.begin() + posValeur);
        }
        FIndexCles.erase(FIndexCles.begin() + APosCle);
        --FCount;
        V ancienne = std::move(e.Valeur);
        e.Valeur = FDefaut;
        FLibres.push_back(slot);
        const bool dernier = OublierDetenteur(ancienne, false);
        if (!ALiberer || !FLibererValeurs || OV::Egal(ancienne, FDefaut)) return;
        if (FIndexValeursVoulu) {
            int32_t pos;
            if (ChercherValeur(ancienne, pos)) return; // another key still holds it
        } else if (!dernier) {
            return;
        }
        LibererValeur(ancienne);
    }

    // The value changes in place; it is never released.
    void Changer(int32_t APosCle, const V &AValeur) {
        const int32_t slot = FIndexCles[size_t(APosCle)];
        TEntree &e = FEntrees[size_t(slot)];
        if (FCleUnique && !FIndexValeursVoulu) {
            OublierDetenteur(e.Valeur, false);
            e.Valeur = AValeur;
            AjouterDetenteur(AValeur);
            return;
        }
        FIndexCles.erase(FIndexCles.begin() + APosCle);
        if (FIndexValeursVoulu) {
            int32_t posValeur;
            ChercherPaireValeurs(e.Cle, e.Valeur, posValeur);
            FIndexValeurs.erase(FIndexValeurs.begin() + posValeur);
        }
        --FCount;
        int32_t posCle, posValeur = 0;
        ChercherPaireCles(e.Cle, AValeur, posCle);
        if (FIndexValeursVoulu) ChercherPaireValeurs(e.Cle, AValeur, posValeur);
        FIndexCles.insert(FIndexCles.begin() + posCle, slot);
        if (FIndexValeursVoulu) FIndexValeurs.insert(FIndexValeurs.begin() + posValeur, slot);
        ++FCount;
        OublierDetenteur(e.Valeur, false);
        e.Valeur = AValeur;
        AjouterDetenteur(AValeur);
    }

    void ReconstruireIndexValeurs() {
        FIndexValeurs.clear();
        const std::vector<int32_t> cles(FIndexCles.begin(), FIndexCles.begin() + FCount);
        for (int32_t n = 0; n < FCount; ++n) {
            const TEntree &e = FEntrees[size_t(cles[size_t(n)])];
            const int32_t compte = FCount;
            FCount = n; // the bisection covers the entries indexed so far
            int32_t pos;
            ChercherPaireValeurs(e.Cle, e.Valeur, pos);
            FCount = compte;
            FIndexValeurs.insert(FIndexValeurs.begin() + pos, cles[size_t(n)]);
        }
    }

    // Without a value index, an owned object may sit under several keys: how many hold
    // each one tells when the last goes, so that it is released once.
    static constexpr bool CompteDetenteurs = std::is_pointer_v<V>;
    bool SuivreDetenteurs() const {
        return CompteDetenteurs && FLibererValeurs && !FIndexValeursVoulu;
    }
    void AjouterDetenteur(const V &AValeur) {
        if constexpr (CompteDetenteurs)
            if (SuivreDetenteurs() && AValeur) ++FDetenteurs[AValeur];
    }
    // True when no key holds the value any more (or when holders are not followed). With
    // ATous, forgets the value whatever its count.
    bool OublierDetenteur(const V &AValeur, bool ATous) {
        if constexpr (CompteDetenteurs) {
            if (!SuivreDetenteurs() || !AValeur) return true;
            auto it = FDetenteurs.find(AValeur);
            if (it == FDetenteurs.end()) return false;
            if (ATous || --it.value() == 0) {
                FDetenteurs.erase(it);
                return true;
            }
            return false;
        } else {
            (void)AValeur;
            (void)ATous;
            return true;
        }
    }

    std::vector<TEntree> FEntrees;
    std::vector<TEntree> FSuppressions;
    std::vector<int32_t> FLibres; // the last freed at the back
    std::vector<int32_t> FIndexCles;
    std::vector<int32_t> FIndexValeurs;
    int32_t FCount = 0;
    int32_t FCurseurCles = -1;
    int32_t FCurseurValeurs = -1;
    int32_t FCurseurValeursDeCle = -1;
    int32_t FCurseurClesDeValeur = -1;
    bool FCleUnique;
    bool FLibererValeurs;
    bool FIndexValeursVoulu;
    V FDefaut;
    std::conditional_t<CompteDetenteurs, QHash<V, int32_t>, char> FDetenteurs{};
};

// Frees an owned object and clears the reference.
inline void LibererObjetAssocie(TObjetInterfacable *&AObjet) {
    if (TObjetInterfacable *o = std::exchange(AObjet, nullptr)) o->Free();
}
