#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiServicePrevisionnel;

// Which levels next year's courses concern.
class TRequetesCoursPrevisionnel : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoursPrevisionnel, TRequetesViVUR)
public:
    TRequetesCoursPrevisionnel(TXiCoursPrevisionnel &ACours, TXiServicePrevisionnel &AServices,
                               TXiClassePrev &AClassesPrev)
        : FCours(ACours), FServices(AServices), FClassesPrev(AClassesPrev) {}

    // One service of the course's alignment, read in ascending order, belongs to a forecast
    // class of the level; a service whose class is missing is skipped. False for a missing
    // course or one without alignment. Raises EExceptionArticleInexistant for a missing
    // service.
    bool CoursConcerneNiveau(uint32_t ACours, uint32_t ANiveau) const;

private:
    TXiCoursPrevisionnel &FCours;
    TXiServicePrevisionnel &FServices;
    TXiClassePrev &FClassesPrev;
};
