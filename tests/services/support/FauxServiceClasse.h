#pragma once

// Stand-ins of services built later: every operation refuses ("non implémenté") until a
// test's subclass gives it work; the class service's among them, for the services below it.

#include "services/contrats/ServiceClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ExceptionsServices.h"

#include <QStringList>

#define TAV_FAUX_PARAMETRE(MODE, TYPE, NOM) [[maybe_unused]] TAV_DETAIL_TYPE_##MODE(TYPE) NOM
#define TAV_FAUX_NON_IMPLEMENTE(RESULTAT, NOM, ...)                                                \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_FAUX_PARAMETRE, __VA_ARGS__)) override {               \
        throw EOperationNonApplicable(QStringLiteral("non implémenté"));                           \
    }

// A service of INTERFACE, published through a local proxy, that records calls in Appels
// where a subclass tells it to.
#define TAV_FAUX_SERVICE(CLASSE, INTERFACE)                                                        \
    class CLASSE : public TServiceDizudo, public INTERFACE {                                       \
        TAV_INTERFACES(CLASSE, TServiceDizudo, INTERFACE)                                          \
        TAV_CLASSE(CLASSE, TServiceDizudo)                                                         \
    public:                                                                                        \
        using TServiceDizudo::TServiceDizudo;                                                      \
        QStringList Appels;                                                                        \
        TAV_METHODES_##INTERFACE(TAV_FAUX_NON_IMPLEMENTE) protected                                \
            : void DefinirProxies() override {                                                     \
            AjouterProxy(::Creer<TProxyServiceLocal>(INTERFACE::IID));                             \
        }                                                                                          \
    };

TAV_FAUX_SERVICE(TFauxServiceClasse, IServiceClasse)
