#pragma once

// The sites of the school and their change limits, and the travel times between sites: the
// operations the making of a base from an InfoBase document needs. The other operations of
// these interfaces come with the room services, after these in slot order.

#include "services/socle/ServiceDizudo.h"

#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/types/TypesParametresSite.h"

#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

struct IParametresSiteRW;

// Creer takes the table's default row with the name and colour; the table refuses a name
// already taken. The parameter operations forward to the site block, which ignores an equal
// value.
#define TAV_METHODES_IServiceSite(METHODE)                                                         \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, int32_t, ACouleur),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierGenreActivation, (ENTREE, TypeGenreRessourceSite, AGenreRessource),      \
            (ENTREE, TypeGenreActivation, AGenreActivation))                                       \
    METHODE(void, ModifierMaxChangements, (ENTREE, TypeGenreRessourceSite, AGenre),                \
            (ENTREE, int32_t, AMaxChangement))
TAV_INTERFACE_DECRITE(IServiceSite, IInterface, "{2EFC789A-666C-4D48-8B2D-37558576B415}",
                      TAV_METHODES_IServiceSite)

// One travel time per ordered pair of sites; the table refuses a pair that exists and a site
// that is not live. Any duration is kept as given.
#define TAV_METHODES_IServiceTrajetSite(METHODE)                                                   \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSiteA), (ENTREE, uint32_t, ANumeroSiteB),       \
            (CONST, TypeDuree, ADureeTrajet), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceTrajetSite, IInterface, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}",
                      TAV_METHODES_IServiceTrajetSite)

class TServiceSite : public TServiceDizudo, public IServiceSite {
    TAV_INTERFACES(TServiceSite, TServiceDizudo, IServiceSite)
    TAV_CLASSE(TServiceSite, TServiceDizudo)
public:
    TServiceSite(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void Creer(const QString &ANom, int32_t ACouleur, uint32_t &ANumeroCree) override;
    void ModifierGenreActivation(TypeGenreRessourceSite AGenreRessource,
                                 TypeGenreActivation AGenreActivation) override;
    void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) override;

protected:
    void DefinirProxies() override;

private:
    TPtr<IParametresSiteRW> FParametres;
};

class TServiceTrajetSite : public TServiceDizudo, public IServiceTrajetSite {
    TAV_INTERFACES(TServiceTrajetSite, TServiceDizudo, IServiceTrajetSite)
    TAV_CLASSE(TServiceTrajetSite, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree &ADureeTrajet,
               uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
