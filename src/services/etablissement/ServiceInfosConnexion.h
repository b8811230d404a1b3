#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/synchro/InfosConnexion.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The last connection of each person.
#define TAV_METHODES_IServiceInfosConnexion(METHODE)                                               \
    METHODE(void, Creer, (ENTREE, TypeGenreIndividuAuteur, AGenreTypeIndividu),                    \
            (ENTREE, uint32_t, ANumeroIndividu), (CONST, TDateTime, ADerniereConnexion),           \
            (CONST, QString, AAdresseIP), (SORTIE, uint32_t, ANumeroCree))                         \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroInfosConnexion),                    \
            (VAR, TypeInfosConnexion, AInfosConnexion))                                            \
    METHODE(void, ModifierDateDerniereConnexion, (ENTREE, uint32_t, ANumeroInfosConnexion),        \
            (CONST, TDateTime, ADerniereDateConnexion))                                            \
    METHODE(void, ModifierAdresseIP, (ENTREE, uint32_t, ANumeroInfosConnexion),                    \
            (CONST, QString, AAdresseIP))                                                          \
    METHODE(void, ModifierJeton, (ENTREE, uint32_t, ANumeroInfosConnexion),                        \
            (CONST, QString, AJeton))                                                              \
    METHODE(void, ModifierParametres, (ENTREE, uint32_t, ANumeroInfosConnexion),                   \
            (CONST, QString, AParametres))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroInfosConnexion))
TAV_INTERFACE_DECRITE(IServiceInfosConnexion, IInterface, "{6FBD7256-643C-4C2B-A1F6-185A3C5B3EA6}",
                      TAV_METHODES_IServiceInfosConnexion)

class TServiceInfosConnexion : public TServiceDizudo, public IServiceInfosConnexion {
    TAV_INTERFACES(TServiceInfosConnexion, TServiceDizudo, IServiceInfosConnexion)
    TAV_CLASSE(TServiceInfosConnexion, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The person is not checked: the table refuses one that is not there.
    void Creer(TypeGenreIndividuAuteur AGenreTypeIndividu, uint32_t ANumeroIndividu,
               const TDateTime &ADerniereConnexion, const QString &AAdresseIP,
               uint32_t &ANumeroCree) override;
    // A row never moves to another person: the identifier and the person stay as stored,
    // and the record given back holds them.
    void ModifierSurModele(uint32_t ANumeroInfosConnexion,
                           TypeInfosConnexion &AInfosConnexion) override;
    void ModifierDateDerniereConnexion(uint32_t ANumeroInfosConnexion,
                                       const TDateTime &ADerniereDateConnexion) override;
    void ModifierAdresseIP(uint32_t ANumeroInfosConnexion, const QString &AAdresseIP) override;
    void ModifierJeton(uint32_t ANumeroInfosConnexion, const QString &AJeton) override;
    void ModifierParametres(uint32_t ANumeroInfosConnexion, const QString &AParametres) override;
    void Supprimer(uint32_t ANumeroInfosConnexion) override;

protected:
    void DefinirProxies() override;
};
