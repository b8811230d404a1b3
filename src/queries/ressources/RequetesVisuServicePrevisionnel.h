/*
 * Declares a query that takes a service number and answers with data of the linked forecast class.
 * Both public methods go through one private lookup over the two tables kept by reference.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesPrevisionnels;
class TXiClassePrev;
class TXiMEF;
class TXiMatiere;
class TXiRelationClassePrevMEF;
class TXiRelationMatiereMEF;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiServicePrevisionnel;
struct TypeClassePrev;

// The forecast class of a forecast teaching service and its level.
class TRequetesVisuServicePrevisionnel : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuServicePrevisionnel, TRequetesViVUR)
public:
    TRequetesVisuServicePrevisionnel(TXiServicePrevisionnel &AServices, TXiClassePrev &AClassesPrev,
                                     TXiMatiere &, TXiRelationMatiereMEF &,
                                     TXiRelationClassePrevMEF &,
                                     TXiRelationServicePrevisionnelMatiereMEF &, TXiMEF &,
                                     TRequetesPrevisionnels &)
        : FServices(AServices), FClassesPrev(AClassesPrev) {}

    // 0 when the service or its class does not exist.
    uint32_t NumeroNiveau(uint32_t AService) const;
    // Empty when the service or its class does not exist.
    QString StrNomClassePrev(uint32_t AService) const;

private:
    // Null when either row is missing, so each caller tests it before reading a field.
    const TypeClassePrev *ClassePrev(uint32_t AService) const;

    // Held by reference, so both tables must outlive this object.
    TXiServicePrevisionnel &FServices;
    TXiClassePrev &FClassesPrev;
};
