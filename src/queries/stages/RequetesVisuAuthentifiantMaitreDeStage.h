#pragma once

#include "queries/personnes/RequetesVisuAuthentifiant.h"

class TRequetesAuthentifiantMaitreDeStage;

// The logins of internship masters: the texts of a credential row, held with the masters'
// credential queries for the display queries that read them.
class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiant {
    TAV_CLASSE(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisuAuthentifiant)
public:
    explicit TRequetesVisuAuthentifiantMaitreDeStage(
        TRequetesAuthentifiantMaitreDeStage &AAuthentifiantsMaitres)
        : FAuthentifiantsMaitres(AAuthentifiantsMaitres) {}

    TRequetesAuthentifiantMaitreDeStage &RequetesAuthentifiantMaitreDeStage() const {
        return FAuthentifiantsMaitres;
    }

private:
    TRequetesAuthentifiantMaitreDeStage &FAuthentifiantsMaitres;
};
