#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiDomaineProfessionnel;

// The professional domains of companies, held for the display queries that name them; no
// operation of its own.
class TRequetesVisuDomaineProfessionnel : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDomaineProfessionnel, TRequetesViVUR)
public:
    explicit TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel &AXiDomaineProfessionnel)
        : FXiDomaineProfessionnel(AXiDomaineProfessionnel) {}

    TXiDomaineProfessionnel &XiDomaineProfessionnel() const { return FXiDomaineProfessionnel; }

private:
    TXiDomaineProfessionnel &FXiDomaineProfessionnel;
};
