/*
 * Declares the contract for sub-families and the service class that carries it out. One macro list
 * describes the methods and their parameters to the interface, and the class overrides them with
 * matching signatures. A sub-family is created inside a family, and after that is designated by
 * its own number alone.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The sub-families of the user's families. The deletion takes the sub-family's memberships and
// its synchronised-entity components with it, in one transaction; the array deletion opens no
// transaction and counts no success.
#define TAV_METHODES_IServiceSousFamille(METHODE)                                                  \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, uint32_t, ANumeroFamille),               \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroSousFamille), (CONST, QString, ANom))     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSousFamille))                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauSousFamilles),           \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The overrides must follow the list: an OUVERT parameter, for instance, arrives as a span of
// constant values.
TAV_INTERFACE_DECRITE(IServiceSousFamille, IInterface, "{7B2D9E41-C06A-4F85-A3B7-5E19D20C84F6}",
                      TAV_METHODES_IServiceSousFamille)

class TServiceSousFamille : public TServiceDizudo, public IServiceSousFamille {
    TAV_INTERFACES(TServiceSousFamille, TServiceDizudo, IServiceSousFamille)
    TAV_CLASSE(TServiceSousFamille, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is 0 if the creation fails by exception.
    void Creer(const QString &ANom, uint32_t ANumeroFamille, uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroSousFamille, const QString &ANom) override;
    // Uses the membership service and, if the sub-family has components, the synchronised-entity
    // service.
    void Supprimer(uint32_t ANumeroSousFamille) override;
    // Failures are reported through the returned result according to AOption.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
