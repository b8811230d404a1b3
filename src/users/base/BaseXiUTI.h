#pragma once

#include "data/base/BaseXi.h"

#include <cstdint>
#include <memory>

class TGestionnaireInvocateursMultiplesCS;
class TParametresSaisieMotsDePasse;
class TRequetesUtilisateur;
class TRequetesVisuServeurDonnees;
class TRequetesVisuServeurSecondaire;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiModeleAffectationUtilisateur;
class TXiModeleServeurDonnees;
class TXiO365;
class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiUtilisateur;

// The users base in memory: who may log in, with which profile, on which data server. Its
// tables, password block and query objects are registered with the base, follow its
// transactions and go with it. Made with Creer<TBaseXiUTI>(...).
class TBaseXiUTI : public TBaseXi {
    TAV_CLASSE(TBaseXiUTI, TBaseXi)
public:
    // AServeur is kept for the code that builds the users base; AAvecGroupeAdministrateurFixe
    // goes to the groups table.
    TBaseXiUTI(uint32_t ANumero, bool AServeur, bool AAvecGroupeAdministrateurFixe);

    // The notice manager goes first: its proxies name the tables.
    void Destroy() override;
    void CreerParametres() override;
    void CreerTables() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    // 8 characters with a letter and a digit, without notice.
    void InitialiserParametresParDefaut() override;

    bool Serveur() const { return FServeur; }
    bool AvecGroupeAdministrateurFixe() const { return FAvecGroupeAdministrateurFixe; }
    // Through which the change notices reach the clients and the local listeners.
    TGestionnaireInvocateursMultiplesCS &GestionnaireInvocateurs() const {
        return *FGestionnaireInvocateurs;
    }

    TParametresSaisieMotsDePasse *ParametresSaisieMotsDePasse = nullptr;
    TXiModeleServeurDonnees *XiModeleServeurDonnees = nullptr;
    TXiO365 *XiO365 = nullptr;
    TXiGroupeUtilisateurs *XiGroupeUtilisateurs = nullptr;
    TXiServeurDonnees *XiServeurDonnees = nullptr;
    TXiServeurSecondaire *XiServeurSecondaire = nullptr;
    TXiUtilisateur *XiUtilisateur = nullptr;
    TXiAffectationUtilisateur *XiAffectationUtilisateur = nullptr;
    TXiModeleAffectationUtilisateur *XiModeleAffectationUtilisateur = nullptr;
    TRequetesUtilisateur *RequetesUtilisateur = nullptr;
    TRequetesVisuServeurDonnees *RequetesVisuServeurDonnees = nullptr;
    TRequetesVisuServeurSecondaire *RequetesVisuServeurSecondaire = nullptr;

protected:
    ~TBaseXiUTI() override;

private:
    std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FGestionnaireInvocateurs;
    const bool FServeur;
    const bool FAvecGroupeAdministrateurFixe;
};
