#pragma once

#include "core/objets/Interface.h"

class TBaseXi;

// Tells the substitute-course service that a calculation which places courses starts and
// ends; the brackets nest, each start answered by one end, also when the run fails. The
// substitute services implement it and register it in the base's extension dictionary; a
// base without it has no one to tell, and the bracket does nothing.
struct ICalculServiceSubstitut : IInterface {
    TAV_GUID("{9185CAB9-C186-4774-8E62-AB113445158F}")
    virtual void DebuterCalcul() = 0;
    virtual void TerminerCalcul() = 0;
};

// The bracket for the life of the object, through the base's registered service if any.
class TCalculServiceSubstitut {
public:
    explicit TCalculServiceSubstitut(const TBaseXi &ABase);
    ~TCalculServiceSubstitut();
    TCalculServiceSubstitut(const TCalculServiceSubstitut &) = delete;
    TCalculServiceSubstitut &operator=(const TCalculServiceSubstitut &) = delete;

private:
    TPtr<ICalculServiceSubstitut> FService;
};
