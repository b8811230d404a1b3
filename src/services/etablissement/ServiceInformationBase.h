#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/base/InformationBase.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The journal of what was done to the base.
#define TAV_METHODES_IServiceInformationBase(METHODE)                                              \
    METHODE(void, CreerSurModele, (VAR, TypeInformationBase, AInformationBase),                    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TypeInfoBaseOperation, AOperation),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerEnErreur, (ENTREE, TypeInfoBaseOperation, AOperation),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierResultatOperation, (ENTREE, uint32_t, ANumeroInformationBase),           \
            (ENTREE, TypeInfoBaseResultatOperation, AResultatOperation))                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroInformationBase))                           \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauInformationsBase),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerToutes, (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInformationBase, IInterface, "{B438CDD4-3E09-4A85-ABC9-5E3C235C4C65}",
                      TAV_METHODES_IServiceInformationBase)

class TServiceInformationBase : public TServiceDizudo, public IServiceInformationBase {
    TAV_INTERFACES(TServiceInformationBase, TServiceDizudo, IServiceInformationBase)
    TAV_CLASSE(TServiceInformationBase, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // In one transaction. A successful creation of the base starts a new history: every
    // earlier row goes first.
    void CreerSurModele(TypeInformationBase &AInformationBase, uint32_t &ANumeroCree) override;
    // Dated now, with the running application's identity (the table's default row).
    void Creer(TypeInfoBaseOperation AOperation, uint32_t &ANumeroCree) override;
    void CreerEnErreur(TypeInfoBaseOperation AOperation, uint32_t &ANumeroCree) override;
    void ModifierResultatOperation(uint32_t ANumeroInformationBase,
                                   TypeInfoBaseResultatOperation AResultatOperation) override;
    void Supprimer(uint32_t ANumeroInformationBase) override;
    // No transaction of its own.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInformationsBase,
                                     TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    static bool EstCreationDeBase(TypeInfoBaseOperation AOperation);

protected:
    void DefinirProxies() override;
};
