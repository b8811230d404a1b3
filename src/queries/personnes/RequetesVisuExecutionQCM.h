#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiExecutionQCM;
class TXiQCM;

// The questionnaires and their runs, held for the display queries that read them; no
// operation of its own.
class TRequetesVisuExecutionQCM : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuExecutionQCM, TRequetesViVUR)
public:
    TRequetesVisuExecutionQCM(TXiQCM &AQCM, TXiExecutionQCM &AExecutionsQCM)
        : FQCM(AQCM), FExecutionsQCM(AExecutionsQCM) {}

protected:
    TXiQCM &FQCM;
    TXiExecutionQCM &FExecutionsQCM;
};
