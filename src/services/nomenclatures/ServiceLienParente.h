#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/familles/LienParente.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The kinship links of a guardian to a pupil. The deletion clears the link from the imported
// pupil-guardian links first, then from the school's, then deletes it, all in one
// transaction.
#define TAV_METHODES_IServiceLienParente(METHODE)                                                  \
    METHODE(void, CreerSurModele, (VAR, TypeLienParente, ALienParente),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroLienParente),                     \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroLienParente),                    \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroLienParente),                      \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroLienParente))
TAV_INTERFACE_DECRITE(IServiceLienParente, IInterface, "{2A81594E-03F2-4C48-9039-5A6D9AE5279E}",
                      TAV_METHODES_IServiceLienParente)

class TServiceLienParente : public TServiceDizudo, public IServiceLienParente {
    TAV_INTERFACES(TServiceLienParente, TServiceDizudo, IServiceLienParente)
    TAV_CLASSE(TServiceLienParente, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeLienParente &ALienParente, uint32_t &ANumeroCree) override;
    // The short label and the national code empty.
    void Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroLienParente, const QString &ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroLienParente, const QString &ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroLienParente, const QString &ACodeSconet) override;
    void Supprimer(uint32_t ANumeroLienParente) override;

protected:
    void DefinirProxies() override;
};
