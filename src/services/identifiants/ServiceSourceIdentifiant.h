#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/GenreSourceIdentifiant.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The outside sources of identifiers. Creer answers the source already named so (names are
// compared as stored), whatever its internal reference or kind.
#define TAV_METHODES_IServiceSourceIdentifiantCP(METHODE)                                          \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, AIdentifiantInterne),            \
            (ENTREE, TypeGenreSourceIdentifiant, AGenre), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceSourceIdentifiantCP, IInterface,
                      "{3D5B8E17-6C2A-4F90-B4D1-A8E7209C5F63}",
                      TAV_METHODES_IServiceSourceIdentifiantCP)

// The deletion takes every identifier of the source with it, in one transaction.
#define TAV_METHODES_IServiceSourceIdentifiant(METHODE)                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSourceIdentifiant))
TAV_INTERFACE_DECRITE(IServiceSourceIdentifiant, IServiceSourceIdentifiantCP,
                      "{C81A0F46-2E7D-4B53-9A6C-5D14F8B3E097}",
                      TAV_METHODES_IServiceSourceIdentifiant)

class TServiceSourceIdentifiant : public TServiceDizudo, public IServiceSourceIdentifiant {
    TAV_INTERFACES(TServiceSourceIdentifiant, TServiceDizudo, IServiceSourceIdentifiant,
                   IServiceSourceIdentifiantCP)
    TAV_CLASSE(TServiceSourceIdentifiant, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(const QString &ANom, const QString &AIdentifiantInterne,
               TypeGenreSourceIdentifiant AGenre, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroSourceIdentifiant) override;

protected:
    void DefinirProxies() override;
};
