#pragma once

#include "services/socle/ServiceBase.h"

class TBaseViVur;

// The parent of every school service: the same base, kept as the school base through which
// the services reach their tables and blocks. A base that is not a school base is refused
// (EInvalidCast) rather than taken for one.
class TServiceDizudo : public TServiceBaseTransactionnel {
    TAV_CLASSE(TServiceDizudo, TServiceBaseTransactionnel)
public:
    TServiceDizudo(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    TBaseViVur *BaseViVur() const { return FBaseViVur; }

private:
    TBaseViVur *FBaseViVur;
};
