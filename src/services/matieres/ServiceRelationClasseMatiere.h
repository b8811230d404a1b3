#pragma once

// The weights of the (class, subject) pairs: the creation from a whole row that the making of
// a base from an InfoBase document needs. The other operations of the interface come with the
// whole service, after this one in slot order.

#include "services/socle/ServiceDizudo.h"

#include "school/cours/RelationClasseMatiere.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The row is created as given; the table refuses a pair that has a row already.
#define TAV_METHODES_IServiceRelationClasseMatiere(METHODE)                                        \
    METHODE(void, CreerSurModele, (VAR, TypeRelationClasseMatiere, ARelationClasseMatiere),        \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationClasseMatiere, IInterface,
                      "{A62CD40E-CF99-4D75-AAED-A309D3877C4B}",
                      TAV_METHODES_IServiceRelationClasseMatiere)

class TServiceRelationClasseMatiere : public TServiceDizudo, public IServiceRelationClasseMatiere {
    TAV_INTERFACES(TServiceRelationClasseMatiere, TServiceDizudo, IServiceRelationClasseMatiere)
    TAV_CLASSE(TServiceRelationClasseMatiere, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeRelationClasseMatiere &ARelationClasseMatiere,
                        uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
