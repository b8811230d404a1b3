#pragma once

#include "services/contrats/ServiceResponsableGEP.h"
#include "services/socle/ServiceDizudo.h"

// The imported guardians (the operations and their rules are listed with the interface). Only
// a local proxy is published: the import runs in the process.
class TServiceResponsableGEP : public TServiceDizudo, public IServiceResponsableGEP {
    TAV_INTERFACES(TServiceResponsableGEP, TServiceDizudo, IServiceResponsableGEP)
    TAV_CLASSE(TServiceResponsableGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Every operation of the interface, declared from its list.
#define TAV_SURCHARGE_RESPONSABLE_GEP(RESULTAT, NOM, ...)                                          \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_DECL, __VA_ARGS__)) override;
    TAV_METHODES_IServiceResponsableGEP(TAV_SURCHARGE_RESPONSABLE_GEP)
#undef TAV_SURCHARGE_RESPONSABLE_GEP

        protected : void DefinirProxies() override;

private:
    // One read, AChanger, one write; a missing row raises EExceptionArticleInexistant.
    template <class F> void Changer(uint32_t ANumeroResponsableGEP, F AChanger);
};
