#include "users/base/BaseXiUTI.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"

#include "school/tables/O365.h"
#include "school/tables/Utilisateur.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/base/RequetesUtilisateur.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"
#include "users/tables/ServeurSecondaire.h"

TBaseXiUTI::TBaseXiUTI(uint32_t ANumero, bool AServeur, bool AAvecGroupeAdministrateurFixe)
    : TBaseXi(ANumero),
      FGestionnaireInvocateurs(std::make_unique<TGestionnaireInvocateursMultiplesCS>()),
      FServeur(AServeur), FAvecGroupeAdministrateurFixe(AAvecGroupeAdministrateurFixe) {}

TBaseXiUTI::~TBaseXiUTI() = default;

void TBaseXiUTI::Destroy() {
    FGestionnaireInvocateurs.reset();
    TBaseXi::Destroy();
}

void TBaseXiUTI::CreerParametres() {
    TBaseXi::CreerParametres();
    ParametresSaisieMotsDePasse = AjouterParametres(Creer<TParametresSaisieMotsDePasse>());
}

void TBaseXiUTI::CreerTables() {
    XiModeleServeurDonnees = AjouterTable(std::make_unique<TXiModeleServeurDonnees>());
    XiO365 = AjouterTable(std::make_unique<TXiO365>());
    XiGroupeUtilisateurs = AjouterTable(
        std::make_unique<TXiGroupeUtilisateurs>(*XiO365, FAvecGroupeAdministrateurFixe));
    XiServeurDonnees = AjouterTable(std::make_unique<TXiServeurDonnees>());
    XiServeurSecondaire = AjouterTable(std::make_unique<TXiServeurSecondaire>(*XiServeurDonnees));
    XiUtilisateur = AjouterTable(std::make_unique<TXiUtilisateur>(*XiO365));
    XiAffectationUtilisateur = AjouterTable(std::make_unique<TXiAffectationUtilisateur>(
        *XiGroupeUtilisateurs, *XiServeurDonnees, *XiUtilisateur));
    XiModeleAffectationUtilisateur = AjouterTable(std::make_unique<TXiModeleAffectationUtilisateur>(
        *XiGroupeUtilisateurs, *XiModeleServeurDonnees, *XiUtilisateur));
}

void TBaseXiUTI::CreerRequetes() {
    TBaseXi::CreerRequetes();
    RequetesUtilisateur = AjouterRequetes(Creer<TRequetesUtilisateur>(
        *XiUtilisateur, *XiGroupeUtilisateurs, *XiAffectationUtilisateur, *XiServeurDonnees));
}

void TBaseXiUTI::CreerRequetesVisu() {
    TBaseXi::CreerRequetesVisu();
    RequetesVisuServeurDonnees =
        AjouterRequetes(Creer<TRequetesVisuServeurDonnees>(*XiServeurDonnees));
    RequetesVisuServeurSecondaire = AjouterRequetes(
        Creer<TRequetesVisuServeurSecondaire>(*XiServeurDonnees, *XiServeurSecondaire));
}

void TBaseXiUTI::InitialiserParametresParDefaut() {
    TBaseXi::InitialiserParametresParDefaut();
    ParametresSaisieMotsDePasse->InitialiserValeursParDefaut();
}
