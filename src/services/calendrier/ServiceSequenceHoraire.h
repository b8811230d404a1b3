#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"

#include "school/horaires/SequenceHoraire.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>
#include <span>

// The labels of the sequences of the day.
#define TAV_METHODES_IServiceSequenceHoraire(METHODE)                                              \
    METHODE(void, ModifierCode, (ENTREE, uint32_t, ASequence), (CONST, QString, ACode))            \
    METHODE(void, ModifierAffichageEcran, (ENTREE, uint32_t, ASequence),                           \
            (ENTREE, bool, AAfficher))                                                             \
    METHODE(void, ModifierAffichageImpression, (ENTREE, uint32_t, ASequence),                      \
            (ENTREE, bool, AAfficher))                                                             \
    METHODE(void, RemplirSequencesParDefaut)                                                       \
    METHODE(void, InitialiserSequencesDepuis, (OUVERT, TypeSequenceHoraire, ASequences))
TAV_INTERFACE_DECRITE(IServiceSequenceHoraire, IInterface, "{895D381F-2830-486A-9F86-B35087449C29}",
                      TAV_METHODES_IServiceSequenceHoraire)

// A sequence rank without a row is refused ("Sequence incorrecte").
// It also answers the sequence check through IServiceSequenceHoraireVerifiee, with the same
// default sequences.
class TServiceSequenceHoraire : public TServiceDizudo,
                                public IServiceSequenceHoraire,
                                public IServiceSequenceHoraireVerifiee {
    TAV_INTERFACES(TServiceSequenceHoraire, TServiceDizudo, IServiceSequenceHoraire,
                   IServiceSequenceHoraireVerifiee)
    TAV_CLASSE(TServiceSequenceHoraire, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierCode(uint32_t ASequence, const QString &ACode) override;
    void ModifierAffichageEcran(uint32_t ASequence, bool AAfficher) override;
    void ModifierAffichageImpression(uint32_t ASequence, bool AAfficher) override;
    // One row per sequence of the day, coded "1", "2"..., shown everywhere.
    void RemplirSequencesParDefaut() override;
    // One row per sequence of the day; the first ones take the code and display of the
    // array's elements, the others the table's defaults.
    void InitialiserSequencesDepuis(std::span<const TypeSequenceHoraire> ASequences) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void ModifierSequence(uint32_t ASequence, F AChanger);
    // Every row deleted, then one per sequence made by AFaire(rank, record).
    template <class F> void Reconstruire(F AFaire);
};
