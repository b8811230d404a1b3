/*
 * Declares the query objects that read the users tables. One answers questions on a user's
 * predefined group; the two others only give access to the server tables they were built with.
 * They keep references and copy no table.
 */
#pragma once

#include "data/base/RequetesXi.h"

#include <cstdint>

// Forward declarations are enough here, as the tables are held and returned by reference only.
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiUtilisateur;

// Which predefined group a user belongs to on the current data server.
class TRequetesUtilisateur : public TRequetesXi {
    TAV_CLASSE(TRequetesUtilisateur, TRequetesXi)
public:
    // The four tables have to outlive this object, which stores references to them.
    TRequetesUtilisateur(TXiUtilisateur &AUtilisateurs, TXiGroupeUtilisateurs &AGroupes,
                         TXiAffectationUtilisateur &AAffectations, TXiServeurDonnees &AServeurs)
        : FUtilisateurs(AUtilisateurs), FGroupes(AGroupes), FAffectations(AAffectations),
          FServeurs(AServeurs) {}

    // False for a user without a group on the current server.
    bool EstUtilisateurAdministration(uint32_t AUtilisateur) const;
    bool EstUtilisateurInfirmerie(uint32_t AUtilisateur) const;
    bool EstUtilisateurMedecin(uint32_t AUtilisateur) const;

    TXiUtilisateur &Utilisateurs() const { return FUtilisateurs; }

private:
    // AOrigine is a plain byte, so this header does not need the enumeration; the implementation
    // converts it back.
    bool EstDuGroupeDOrigine(uint32_t AUtilisateur, uint8_t AOrigine) const;

    TXiUtilisateur &FUtilisateurs;
    TXiGroupeUtilisateurs &FGroupes;
    TXiAffectationUtilisateur &FAffectations;
    TXiServeurDonnees &FServeurs;
};

// Display queries of the servers: they hold their tables for the windows.
class TRequetesVisuServeurDonnees : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuServeurDonnees, TRequetesXi)
public:
    explicit TRequetesVisuServeurDonnees(TXiServeurDonnees &AServeurs) : FServeurs(AServeurs) {}
    TXiServeurDonnees &Serveurs() const { return FServeurs; }

private:
    TXiServeurDonnees &FServeurs;
};

// Both tables have to outlive the object, as for the queries above.
class TRequetesVisuServeurSecondaire : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuServeurSecondaire, TRequetesXi)
public:
    TRequetesVisuServeurSecondaire(TXiServeurDonnees &AServeurs, TXiServeurSecondaire &ASecondaires)
        : FServeurs(AServeurs), FSecondaires(ASecondaires) {}
    TXiServeurDonnees &Serveurs() const { return FServeurs; }
    TXiServeurSecondaire &Secondaires() const { return FSecondaires; }

private:
    TXiServeurDonnees &FServeurs;
    TXiServeurSecondaire &FSecondaires;
};
