/*
 * Finds the copies of users by name, by number in the users base or by group. Group questions take
 * two steps: the table of group copies turns an origin, or the user-made groups, into copy
 * numbers, and the index on NumeroCopieGroupe gives the users of each. In both steps 0 means a
 * missing copy and must not reach the index.
 */
#include "school/personnels/CopieUtilisateur.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// The table of group copies is held by reference, so it must outlive this one.
TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur &ACopiesGroupes)
    : TXiClientServeur(u"TXiCopieUtilisateur"_s), FCopiesGroupes(ACopiesGroupes) {
    FIndexNomPrenom = CreerIndex(false, {u"Nom"_s, u"Prenom"_s});
    FIndexOriginal = CreerIndexNumeroOriginal(*this);
    FIndexCopieGroupe = CreerIndex(false, {u"NumeroCopieGroupe"_s});
    Referencements().ProposerIndex(*FIndexCopieGroupe);
}

void TXiCopieUtilisateur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCopieGroupe"_s}, &FCopiesGroupes, true);
}

uint32_t TXiCopieUtilisateur::NumeroDeOriginal(uint32_t AOriginal) const {
    if (AOriginal == 0) return 0;
    return NumeroDeChamp(*FIndexOriginal, &TypeCopieUtilisateur::NumeroOriginal, AOriginal);
}

// The search key is a blank row with just the two indexed fields filled. Several copies may share
// a name: with copies whose NumeroOriginal are 12 and 0, in that order, the second is returned, as
// it has no source row.
uint32_t TXiCopieUtilisateur::NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const {
    TypeCopieUtilisateur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return CopieDeNomPreferee(*this, FIndexNomPrenom->NumerosDeCle(&cle));
}

TCardinalDynArray TXiCopieUtilisateur::UtilisateursDeCopieGroupe(uint32_t ACopieGroupe) const {
    return NumerosDeChamp(*FIndexCopieGroupe, &TypeCopieUtilisateur::NumeroCopieGroupe,
                          ACopieGroupe);
}

uint32_t TXiCopieUtilisateur::NumeroOriginal(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCopieUtilisateur::NumeroOriginal);
}

uint32_t TXiCopieUtilisateur::NumeroCopieGroupe(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCopieUtilisateur::NumeroCopieGroupe);
}

QString TXiCopieUtilisateur::Nom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCopieUtilisateur::Nom);
}

QString TXiCopieUtilisateur::Prenom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCopieUtilisateur::Prenom);
}

uint32_t TXiCopieUtilisateur::NumeroCopieUtilisateurConnecte() const {
    const TPtr<IGestionBaseUtilisateurs> gestion = ObtenirGestionBaseUtilisateurs(*this);
    // The connected user's number belongs to the users base, so it is translated before being
    // returned.
    return gestion ? NumeroDeOriginal(gestion->NumeroUtilisateurConnecte()) : 0;
}

// A missing copy is 0, and the copies of group 0 are those without group: neither belongs.
TCardinalDynArray TXiCopieUtilisateur::UtilisateursDeGroupePredefini(
    TypeOrigineCreationGroupeUtilisateur AOrigine) const {
    const uint32_t groupe = FCopiesGroupes.NumeroCopieGroupePredefini(AOrigine);
    return groupe ? UtilisateursDeCopieGroupe(groupe) : TCardinalDynArray();
}

TCardinalDynArray TXiCopieUtilisateur::UtilisateursDesGroupesUtilisateur() const {
    TypeEnsembleCardinal utilisateurs;
    // The list may hold 0 for groups without copy; searching for it would add the users who have
    // no group.
    for (const uint32_t groupe : FCopiesGroupes.CopiesGroupesUtilisateur())
        if (groupe)
            for (const uint32_t u : UtilisateursDeCopieGroupe(groupe)) utilisateurs.Add(u);
    return utilisateurs.GetItems();
}
