/*
 * Describes the operations on the certificate settings once, as a macro list, and builds from that
 * list the interface that callers see. The service class implements the interface on top of
 * TServiceDizudo and keeps no field of its own, so the settings live in the base and not in the
 * service.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/Note.h"
#include "school/types/TypesBrevet.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The settings of the national certificate results. A threshold is a mark: it is rounded to
// the base's notation precision before it is stored.
#define TAV_METHODES_IServiceParametresBrevet(METHODE)                                             \
    METHODE(void, ModifierArrondiGeneral, (ENTREE, TypeArrondi, AArrondiGeneral))                  \
    METHODE(void, ModifierSeuilAffectationMaitrise, (ENTREE, TypeGenreAffectationAuto, AGenre),    \
            (ENTREE, TypeNote, ASeuil))                                                            \
    METHODE(void, ModifierMasquerMatiereHistoireDesArts, (ENTREE, bool, AValeur))                  \
    METHODE(void, ModifierModeCalculEPSBrevet, (ENTREE, TypeModeCalculEPSBrevet, AMode))
// The list and the overrides of the class below must agree in name and parameter types: an
// override that matches no method of the interface does not compile.
TAV_INTERFACE_DECRITE(IServiceParametresBrevet, IInterface,
                      "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}",
                      TAV_METHODES_IServiceParametresBrevet)

class TServiceParametresBrevet : public TServiceDizudo, public IServiceParametresBrevet {
    TAV_INTERFACES(TServiceParametresBrevet, TServiceDizudo, IServiceParametresBrevet)
    TAV_CLASSE(TServiceParametresBrevet, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierArrondiGeneral(TypeArrondi AArrondiGeneral) override;
    void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre,
                                          TypeNote ASeuil) override;
    void ModifierMasquerMatiereHistoireDesArts(bool AValeur) override;
    void ModifierModeCalculEPSBrevet(TypeModeCalculEPSBrevet AMode) override;

protected:
    // Registers the proxy built from the description of IServiceParametresBrevet, so an operation
    // left out of the macro list is not published by it.
    void DefinirProxies() override;
};
