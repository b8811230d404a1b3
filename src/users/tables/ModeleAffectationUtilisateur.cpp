/*
 * Builds the table that ties a data server template to a user and a group, and answers lookups on
 * it. The constructor creates three indexes, and each query fills a blank key record with the
 * fields its index compares, then asks that index for record numbers. The three tables passed in
 * are kept by reference and serve as targets when the references are declared.
 */
#include "users/tables/ModeleAffectationUtilisateur.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/Utilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ModeleServeurDonnees.h"

using namespace Qt::StringLiterals;

TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base(
    TXiGroupeUtilisateurs &AGroupes, TXiModeleServeurDonnees &AModeles,
    TXiUtilisateur &AUtilisateurs)
    : TXiClientServeur(u"TXiModeleAffectationUtilisateur"_s), FGroupes(AGroupes),
      FModeles(AModeles), FUtilisateurs(AUtilisateurs) {
    // Unique on the pair, so a user has at most one assignment on a given template. The template
    // comes first because AffectationsDuModele searches on that field alone.
    FIndexModeleUtilisateur =
        CreerIndex(true, {u"NumeroModeleServeurDonnees"_s, u"NumeroUtilisateur"_s});
    FIndexGroupe = CreerIndex(false, {u"NumeroGroupeUtilisateurs"_s});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"_s});
    // Each index offered here starts with a field that DeclarerReferencements declares as a
    // reference: template, group, then user.
    Referencements().ProposerIndex(*FIndexModeleUtilisateur);
    Referencements().ProposerIndex(*FIndexGroupe);
    Referencements().ProposerIndex(*FIndexUtilisateur);
}

void TXiModeleAffectationUtilisateur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGroupeUtilisateurs"_s}, &FGroupes, false);
    DeclarerReferencement({u"NumeroModeleServeurDonnees"_s}, &FModeles, false);
    DeclarerReferencement({u"NumeroUtilisateur"_s}, &FUtilisateurs, false);
}

uint32_t
TXiModeleAffectationUtilisateur_Base::NumeroAffectationModele(uint32_t AModele,
                                                              uint32_t AUtilisateur) const {
    TypeModeleAffectationUtilisateur cle{};
    cle.NumeroModeleServeurDonnees = AModele;
    cle.NumeroUtilisateur = AUtilisateur;
    // Both key fields must be set, as this search compares the whole pair.
    return FIndexModeleUtilisateur->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiModeleAffectationUtilisateur_Base::AffectationsModeleDuGroupe(uint32_t AGroupe) const {
    TypeModeleAffectationUtilisateur cle{};
    cle.NumeroGroupeUtilisateurs = AGroupe;
    return FIndexGroupe->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiModeleAffectationUtilisateur_Base::AffectationsDuModele(uint32_t AModele) const {
    TypeModeleAffectationUtilisateur cle{};
    cle.NumeroModeleServeurDonnees = AModele;
    // The 1 limits the comparison to the first key field. For template 7 it finds every record
    // with 7; comparing the full key would look for the pair (7, 0), since the user in the blank
    // key is 0.
    return FIndexModeleUtilisateur->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiModeleAffectationUtilisateur_Base::AffectationsModeleDeUtilisateur(uint32_t AUtilisateur) const {
    TypeModeleAffectationUtilisateur cle{};
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexUtilisateur->NumerosDeCle(&cle);
}
