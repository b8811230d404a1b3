#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <utility>
#include <vector>

// An association from object to object kept sorted by key (by key, then value, when keys
// repeat) and, on request, by value, so that keys can be found from values. Objects are
// compared by address. Freed slots are reused last in, first out.
//
// A container that owns its values frees a value it drops (removal, change of value,
// Vider) once no entry holds it any more: a value shared by several keys is freed once,
// with the last.
class TAssociationObjetObjet_BASE : public TObjetInterfacable {
public:
    using TObjet = TObjetInterfacable *;

    TAssociationObjetObjet_BASE(TObjet AValeurVide, bool ACleUnique, bool APossedeValeurs,
                                bool AValeursOrdonnees);

    // AValeur the empty value: removes the first entry of AKey. An entry of AKey (of the pair,
    // when keys repeat) that exists: its value changes. Otherwise a new entry.
    void Associer(TObjet ACle, TObjet AValeur);
    // The value of AKey's first entry, or the empty value.
    TObjet Valeur(TObjet ACle) const;
    // By value; needs ordered values. With several entries of that value, one of them.
    bool TrouverCle(TObjet AValeur, TObjet &ACle) const;
    // The distinct values in value order; needs ordered values.
    bool PremiereValeur(TObjet &AValeur);
    bool ValeurSuivante(TObjet &AValeur);
    void Vider();
    int32_t Count() const { return FNombre; }
    // The slots handed out so far; a freed one is taken again before a new one.
    int32_t SlotsUtilises() const { return FSlotsUtilises; }

    void Destroy() override;

protected:
    virtual void LibererValeur(TObjet &AValeur);

private:
    struct TEntree {
        TObjet Cle;
        TObjet Valeur;
    };

    static int32_t Comparer(TObjet A, TObjet B);
    int32_t ComparerParCle(int32_t ASlot, TObjet ACle, TObjet AValeur) const;
    int32_t ComparerParValeur(int32_t ASlot, TObjet AValeur, TObjet ACle) const;
    // The first position of the key table not below (ACle, AValeur); AValeur is ignored with
    // unique keys.
    int32_t PositionCle(TObjet ACle, TObjet AValeur) const;
    int32_t PositionValeur(TObjet AValeur, TObjet ACle) const;
    // The key table's position of the first entry of ACle, -1 when none.
    int32_t ChercherCle(TObjet ACle) const;
    void Inserer(TObjet ACle, TObjet AValeur);
    void Retirer(int32_t APositionCle);
    void RangerSlot(int32_t ASlot);
    void DerangerSlot(int32_t ASlot);
    // Frees AValeur when the container owns it and no entry holds it any more.
    void Lacher(TObjet AValeur);
    bool EstTenue(TObjet AValeur) const;
    static void Agrandir(std::vector<int32_t> &ATable);

    std::vector<TEntree> FEntrees;
    std::vector<int32_t> FSlotsLibres;
    std::vector<int32_t> FOrdreCles;
    std::vector<int32_t> FOrdreValeurs;
    int32_t FSlotsUtilises = 0;
    int32_t FNombre = 0;
    int32_t FIteration = -1;
    bool FCleUnique;
    bool FPossedeValeurs;
    bool FValeursOrdonnees;
    TObjet FValeurVide;
};

// Unique keys, nil as the empty value; an owning one frees its values with Free.
class TAssociationObjetObjet : public TAssociationObjetObjet_BASE {
public:
    TAssociationObjetObjet(bool APossedeValeurs, bool AValeursOrdonnees)
        : TAssociationObjetObjet_BASE(nullptr, true, APossedeValeurs, AValeursOrdonnees) {}

protected:
    void LibererValeur(TObjet &AValeur) override;
};
