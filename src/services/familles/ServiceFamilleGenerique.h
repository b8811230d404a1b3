/*
 * Declares the contract for creating, renaming and deleting families of generic appreciations,
 * together with the service class that implements it. A single macro list gives the described
 * interface its methods and the role of each parameter, and the class overrides those same
 * methods. Both creations hand the new number back through an output parameter; renaming and
 * deletion take such a number to designate the family.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/notation/FamilleGenerique.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The families of generic appreciations, each of one kind, owned by a teacher or shared (0).
// The deletion takes the family's appreciations with it, in one transaction.
#define TAV_METHODES_IServiceFamilleGenerique(METHODE)                                             \
    METHODE(void, CreerSurModele, (VAR, TypeFamilleGenerique, AFamilleGenerique),                  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TypeGenreFamilleGenerique, AGenre), (CONST, QString, ALibelle),  \
            (ENTREE, uint32_t, ANumeroProfesseur), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroFamilleGenerique),                    \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroFamilleGenerique))
// The role in the list decides how a parameter is passed, and the overrides must match it: ENTREE
// by value, CONST by const reference, VAR and SORTIE by modifiable reference.
TAV_INTERFACE_DECRITE(IServiceFamilleGenerique, IInterface,
                      "{B5E2A934-61C8-4D07-8F3A-9C04D7E21B65}",
                      TAV_METHODES_IServiceFamilleGenerique)

class TServiceFamilleGenerique : public TServiceDizudo, public IServiceFamilleGenerique {
    TAV_INTERFACES(TServiceFamilleGenerique, TServiceDizudo, IServiceFamilleGenerique)
    TAV_CLASSE(TServiceFamilleGenerique, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The model is a modifiable reference, so the call may write to the caller's record.
    void CreerSurModele(TypeFamilleGenerique &AFamilleGenerique, uint32_t &ANumeroCree) override;
    // ANumeroProfesseur: 0 or an existing teacher.
    void Creer(TypeGenreFamilleGenerique AGenre, const QString &ALibelle,
               uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroFamilleGenerique, const QString &ALibelle) override;
    void Supprimer(uint32_t ANumeroFamilleGenerique) override;

protected:
    void DefinirProxies() override;
};
