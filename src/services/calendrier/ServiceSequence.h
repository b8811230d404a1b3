#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/horaires/Sequence.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The named runs of places of the day.
#define TAV_METHODES_IServiceSequence(METHODE)                                                     \
    METHODE(void, CreerSurModele, (VAR, TypeSequence, ASequence), (SORTIE, uint32_t, ANumeroCree)) \
    METHODE(void, Creer, (CONST, QString, ACode), (ENTREE, uint32_t, APlaceDebut),                 \
            (ENTREE, uint32_t, ADuree), (SORTIE, uint32_t, ANumeroCree))                           \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroSequence), (VAR, TypeSequence, ASequence))   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSequence))
TAV_INTERFACE_DECRITE(IServiceSequence, IInterface, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}",
                      TAV_METHODES_IServiceSequence)

// Checks nothing beyond the existence of the row it changes; no transaction.
class TServiceSequence : public TServiceDizudo, public IServiceSequence {
    TAV_INTERFACES(TServiceSequence, TServiceDizudo, IServiceSequence)
    TAV_CLASSE(TServiceSequence, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeSequence &ASequence, uint32_t &ANumeroCree) override;
    void Creer(const QString &ACode, uint32_t APlaceDebut, uint32_t ADuree,
               uint32_t &ANumeroCree) override;
    // The stored identifier is kept and handed back in ASequence.
    void Modifier(uint32_t ANumeroSequence, TypeSequence &ASequence) override;
    void Supprimer(uint32_t ANumeroSequence) override;

protected:
    void DefinirProxies() override;
};
