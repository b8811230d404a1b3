/*
 * Describes the model service as a METHODE list, from which TAV_INTERFACE_DECRITE declares the
 * interface, and declares the class that implements it. The list gives each parameter's direction
 * and type, so a signature changed in the class must change in the list as well. Models and
 * servers are designated by row numbers, and the creating calls return the new one through
 * ANumeroCree.
 */
#pragma once

#include "users/services/ServiceBaseUtilisateurs.h"

#include <QString>

#include <cstdint>

// Named sets of (user, group) assignments, applied later to a data server. No operation opens
// a transaction; two models may share a name.
#define TAV_METHODES_IServiceModeleServeurDonnees(METHODE)                                         \
    METHODE(void, Creer, (CONST, QString, ANom), (SORTIE, uint32_t, ANumeroCree))                  \
    METHODE(void, CreerDepuisServeurDonnees, (ENTREE, uint32_t, ANumeroServeurDonnees),            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerDepuisServeurDonneesEtNom, (ENTREE, uint32_t, ANumeroServeurDonnees),       \
            (CONST, QString, ANom), (SORTIE, uint32_t, ANumeroCree))                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroModeleServeurDonnees))
TAV_INTERFACE_DECRITE(IServiceModeleServeurDonnees, IInterface,
                      "{4F2C8B61-D07E-4A93-85B4-6E1A9C3D7F25}",
                      TAV_METHODES_IServiceModeleServeurDonnees)

class TServiceModeleServeurDonnees : public TServiceBaseUtilisateurs,
                                     public IServiceModeleServeurDonnees {
    TAV_INTERFACES(TServiceModeleServeurDonnees, TServiceBaseUtilisateurs,
                   IServiceModeleServeurDonnees)
    TAV_CLASSE(TServiceModeleServeurDonnees, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Makes a model without assignments, then announces it.
    void Creer(const QString &ANom, uint32_t &ANumeroCree) override;
    // "Modèle" and the server's system name.
    void CreerDepuisServeurDonnees(uint32_t ANumeroServeurDonnees, uint32_t &ANumeroCree) override;
    // Throws if the server does not exist, before any model is made.
    void CreerDepuisServeurDonneesEtNom(uint32_t ANumeroServeurDonnees, const QString &ANom,
                                        uint32_t &ANumeroCree) override;
    // Takes the model's assignments away with it; the servers' assignments are not touched.
    void Supprimer(uint32_t ANumeroModeleServeurDonnees) override;

protected:
    void DefinirProxies() override;
};
