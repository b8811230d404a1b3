#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/CalculServiceSubstitut.h"

#include <cstdint>

// The substitute-course service's side of the calculation bracket: it counts the runs under
// way, nested ones included. In process only (a local proxy).
class TServiceCalculSubstitut : public TServiceDizudo, public ICalculServiceSubstitut {
    TAV_INTERFACES(TServiceCalculSubstitut, TServiceDizudo, ICalculServiceSubstitut)
    TAV_CLASSE(TServiceCalculSubstitut, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void DebuterCalcul() override;
    // An end without a start is ignored: the count never goes below zero.
    void TerminerCalcul() override;
    bool CalculEnCours() const { return FCalculs > 0; }

protected:
    void DefinirProxies() override;

private:
    int32_t FCalculs = 0;
};
