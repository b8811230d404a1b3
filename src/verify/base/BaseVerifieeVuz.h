#pragma once

#include "data/verification/VerificateurBase.h"

class TBaseViVur;

// The school base as its verifier sees it: its tables in its own order, and its publisher.
class TBaseVerifieeVuz final : public IBaseVerifiee {
public:
    explicit TBaseVerifieeVuz(TBaseViVur &ABase) : FBase(ABase) {}

    TBaseXi *BaseVerifiee() override;
    int32_t NombreTablesVerifiees() override;
    TCustomXi *TableVerifiee(int32_t AIndice) override;
    TPublisher *PublisherVerifie() override;

    TBaseViVur &BaseVuz() const { return FBase; }

private:
    TBaseViVur &FBase;
};
