#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"

#include <QString>
#include <cstdint>

// The school base's copy of a user of the users base, which a staff row links to.
struct TypeCopieUtilisateur {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    uint32_t NumeroOriginal;    // in the users base; 0 without a source row
    uint32_t NumeroCopieGroupe; // 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCopieUtilisateur, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(NumeroOriginal),
                             TAV_CHAMP(NumeroCopieGroupe))

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
    TAV_CLASSE_XI(TXiCopieUtilisateur_Base, TXiClientServeur_)
public:
    explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur &ACopiesGroupes);

    void DeclarerReferencements() override;

protected:
    TXiCopieGroupeUtilisateur &FCopiesGroupes;
    TIndexComparaison<TypeCopieUtilisateur> *FIndexNomPrenom;
    TIndexComparaison<TypeCopieUtilisateur> *FIndexOriginal;
    TIndexComparaison<TypeCopieUtilisateur> *FIndexCopieGroupe;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
    TAV_CLASSE_XI(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
public:
    using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;

    // 0 for 0 or when the user has no copy.
    uint32_t NumeroDeOriginal(uint32_t AOriginal) const;
    uint32_t NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    // In index order.
    TCardinalDynArray UtilisateursDeCopieGroupe(uint32_t ACopieGroupe) const;
    uint32_t NumeroOriginal(uint32_t ANumero) const;
    uint32_t NumeroCopieGroupe(uint32_t ANumero) const;
    QString Nom(uint32_t ANumero) const;
    QString Prenom(uint32_t ANumero) const;
    // The copy of the connected user; 0 when absent or without a users base.
    uint32_t NumeroCopieUtilisateurConnecte() const;
    // Empty when the group has no copy: the copies without group are not its members.
    TCardinalDynArray
    UtilisateursDeGroupePredefini(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    // The members of the groups the users made, ascending; a group without copy adds none.
    TCardinalDynArray UtilisateursDesGroupesUtilisateur() const;
};
