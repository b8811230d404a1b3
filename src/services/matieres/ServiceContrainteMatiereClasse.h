#pragma once

// The subject constraints of the classes: the copy of the school's general constraints that
// a new class receives. The other operations come with the whole service.

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ServiceDizudo.h"

class TServiceContrainteMatiereClasse : public TServiceDizudo,
                                        public IServiceContrainteMatiereClasse {
    TAV_INTERFACES(TServiceContrainteMatiereClasse, TServiceDizudo, IServiceContrainteMatiereClasse)
    TAV_CLASSE(TServiceContrainteMatiereClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Every general constraint (class 0) the class lacks is added; those it holds keep their
    // values. Class 0 is let through; the default class is refused.
    void InitialiserDeLaClasse(uint32_t ANumeroClasse) override;

protected:
    void DefinirProxies() override;
};
