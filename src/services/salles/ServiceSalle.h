#pragma once

// The rooms and the room groups: a room's creation, its occurrences and its site, and the
// links of rooms into groups, the operations the making of a base from an InfoBase document
// needs. The other operations come with the whole room services; meanwhile the deletion
// refuses rather than leave courses and links pointing to nothing.

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceSalle.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

class TServiceSalle : public TServiceDizudo, public IServiceSalle {
    TAV_INTERFACES(TServiceSalle, TServiceDizudo, IServiceSalle)
    TAV_CLASSE(TServiceSalle, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierNom(uint32_t ANumeroSalle, const QString &ANom) override;
    void Supprimer(uint32_t ANumeroSalle) override;
    // The table refuses a name another room has.
    void Creer(const QString &ANom, uint32_t &ANumeroCree) override;
    // A fall in the occurrences of a room that courses use is refused: this stand-in cannot
    // take the lost occurrences out of those courses.
    void ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) override;
    void ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) override;

protected:
    void DefinirProxies() override;
};

// A member room goes into a group with its priority there; while a member, the room has no
// availability of its own (the group's is its), and it gets a copy of the group's back when
// it leaves. The table refuses a room already in a group and a link that would put a group
// inside itself.
#define TAV_METHODES_IServiceRelationSalles(METHODE)                                               \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, uint32_t, ANumeroSalle),      \
            (ENTREE, uint32_t, APriorite), (SORTIE, uint32_t, ANumeroCree))                        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationSalles, IInterface, "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}",
                      TAV_METHODES_IServiceRelationSalles)

class TServiceRelationSalles : public TServiceDizudo, public IServiceRelationSalles {
    TAV_INTERFACES(TServiceRelationSalles, TServiceDizudo, IServiceRelationSalles)
    TAV_CLASSE(TServiceRelationSalles, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite,
               uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelation) override;

protected:
    void DefinirProxies() override;
};
