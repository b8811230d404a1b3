#include "users/tables/AffectationUtilisateur.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/Utilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

using namespace Qt::StringLiterals;

TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs &AGroupes,
                                                               TXiServeurDonnees &AServeurs,
                                                               TXiUtilisateur &AUtilisateurs)
    : TXiClientServeur(u"TXiAffectationUtilisateur"_s), FGroupes(AGroupes), FServeurs(AServeurs),
      FUtilisateurs(AUtilisateurs) {
    FIndexServeurUtilisateur =
        CreerIndex(true, {u"NumeroServeurDonnees"_s, u"NumeroUtilisateur"_s});
    FIndexGroupe = CreerIndex(false, {u"NumeroGroupeUtilisateurs"_s});
    FIndexUtilisateur = CreerIndex(false, {u"NumeroUtilisateur"_s});
    Referencements().ProposerIndex(*FIndexServeurUtilisateur);
    Referencements().ProposerIndex(*FIndexGroupe);
    Referencements().ProposerIndex(*FIndexUtilisateur);
}

void TXiAffectationUtilisateur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGroupeUtilisateurs"_s}, &FGroupes, false);
    DeclarerReferencement({u"NumeroServeurDonnees"_s}, &FServeurs, false);
    DeclarerReferencement({u"NumeroUtilisateur"_s}, &FUtilisateurs, false);
}

void TXiAffectationUtilisateur::ValeursParDefautDe(TypeAffectationUtilisateur &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Synchronise = true;
}

uint32_t TXiAffectationUtilisateur::NumeroAffectation(uint32_t AServeur,
                                                      uint32_t AUtilisateur) const {
    TypeAffectationUtilisateur cle{};
    cle.NumeroServeurDonnees = AServeur;
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexServeurUtilisateur->NumeroDeCle(&cle);
}

uint32_t
TXiAffectationUtilisateur::TrouverAffectation(uint32_t AUtilisateur, uint32_t AServeur,
                                              TypeAffectationUtilisateur &AAffectation) const {
    const uint32_t n = NumeroAffectation(AServeur, AUtilisateur);
    if (n != 0) AAffectation = *Get(n);
    return n;
}

TCardinalDynArray TXiAffectationUtilisateur::AffectationsDuGroupe(uint32_t AGroupe) const {
    TypeAffectationUtilisateur cle{};
    cle.NumeroGroupeUtilisateurs = AGroupe;
    return FIndexGroupe->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAffectationUtilisateur::AffectationsDuServeur(uint32_t AServeur) const {
    TypeAffectationUtilisateur cle{};
    cle.NumeroServeurDonnees = AServeur;
    return FIndexServeurUtilisateur->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiAffectationUtilisateur::AffectationsDeUtilisateur(uint32_t AUtilisateur) const {
    TypeAffectationUtilisateur cle{};
    cle.NumeroUtilisateur = AUtilisateur;
    return FIndexUtilisateur->NumerosDeCle(&cle);
}

uint32_t TXiAffectationUtilisateur::GroupeDeUtilisateurSurServeur(uint32_t AUtilisateur,
                                                                  uint32_t AServeur) const {
    if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs.NumeroSuperUtilisateur())
        return FGroupes.GetNumeroGroupeAdministrateur();
    const uint32_t n = NumeroAffectation(AServeur, AUtilisateur);
    return n ? Get(n)->NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::LireGroupeDeUtilisateurSurServeur(
    uint32_t AUtilisateur, uint32_t AServeur, TypeGroupeUtilisateurs &AGroupe) const {
    AGroupe = TypeGroupeUtilisateurs{};
    const uint32_t g = GroupeDeUtilisateurSurServeur(AUtilisateur, AServeur);
    if (g != 0) AGroupe = FGroupes.GetExistant(g);
    return g;
}

bool TXiAffectationUtilisateur::EstAdministrateurSurServeur(uint32_t AUtilisateur,
                                                            uint32_t AServeur) const {
    if (AUtilisateur == 0) return false;
    if (AUtilisateur == FUtilisateurs.NumeroInvite()) return false;
    if (AUtilisateur == FUtilisateurs.NumeroSuperUtilisateur()) return true;
    const uint32_t n = NumeroAffectation(AServeur, AUtilisateur);
    if (n == 0) return false;
    const TypeGroupeUtilisateurs *g = FGroupes.Get(Get(n)->NumeroGroupeUtilisateurs);
    return g && g->Autorisations == GA_Admin;
}
