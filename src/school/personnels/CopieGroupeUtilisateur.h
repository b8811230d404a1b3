#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/GestionBaseUtilisateurs.h"

#include <QString>
#include <cstdint>

// The school base's copy of a group of the users base, so that links to it survive in the
// base file.
struct TypeCopieGroupeUtilisateur {
    uint32_t Ident;
    QString Nom;             // not unique
    uint32_t NumeroOriginal; // in the users base; 0 once it matches no group
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCopieGroupeUtilisateur, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroOriginal))

// The users base of ATable's base; nil outside a base or when it has none.
TPtr<IGestionBaseUtilisateurs> ObtenirGestionBaseUtilisateurs(const TXiClientServeur_ &ATable);

// Among copies of one name, in index order: the first that matches no row of the users
// base, else the first; 0 when there are none.
template <class X> uint32_t CopieDeNomPreferee(const X &ATable, const TCardinalDynArray &ACopies) {
    for (const uint32_t n : ACopies)
        if (ATable.NumeroOriginal(n) == 0) return n;
    return ACopies.isEmpty() ? 0 : ACopies.first();
}

// The key of the copies by users-base number: each source row copied once, the copies
// without source left out.
template <class T> TIndexComparaison<T> *CreerIndexNumeroOriginal(TXiClientServeur<T> &ATable) {
    return ATable.CreerIndexAvecMode(AdapterModeIndex<T>([](const T &A) {
                                         return A.NumeroOriginal != 0
                                                    ? TypeModeIndexation::modeUnique
                                                    : TypeModeIndexation::modeNonIndexe;
                                     }),
                                     {QStringLiteral("NumeroOriginal")});
}

class TXiCopieGroupeUtilisateur_Base : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
    TAV_CLASSE_XI(TXiCopieGroupeUtilisateur_Base, TXiClientServeur_)
public:
    TXiCopieGroupeUtilisateur_Base();

protected:
    TIndexComparaison<TypeCopieGroupeUtilisateur> *FIndexNom;
    TIndexComparaison<TypeCopieGroupeUtilisateur> *FIndexOriginal;
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
    TAV_CLASSE_XI(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)
public:
    using TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base;

    // 0 for 0 or when the group has no copy.
    uint32_t NumeroDeOriginal(uint32_t AOriginal) const;
    uint32_t NumeroDeNom(const QString &ANom) const;
    uint32_t NumeroOriginal(uint32_t ANumero) const;
    // The copy of the users base's predefined group of AOrigine; 0 when the group, its copy
    // or the users base is missing.
    uint32_t NumeroCopieGroupePredefini(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    // The copies of the groups the users made, ascending; 0 stands for a group without copy.
    TCardinalDynArray CopiesGroupesUtilisateur() const;
};
