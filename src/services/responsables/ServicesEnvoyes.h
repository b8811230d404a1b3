#pragma once

#include "services/contrats/ServicesCommunication.h"
#include "services/socle/ServiceDizudo.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The letters and SMS already sent, by what a person's deletion needs of them: they stay,
// with the names they were sent under, and stop naming the person as recipient or target.
// Rows are written straight, without the modification check: the history is not the
// user's to edit, but a number naming a deleted row must not stay.
class TServiceEnvoi : public TServiceDizudo {
    TAV_CLASSE(TServiceEnvoi, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

protected:
    // The generic proxy of I, the person's number travelling as a row of his genre's table.
    template <class I> void PublierEnvoi();
    // In one transaction, the rows sent to him lose their recipient, then those about him
    // their target: a row naming him as both is read again between the two.
    template <class X>
    void Detacher(X &ATable, const TCardinalDynArray &ADestinataires,
                  const TCardinalDynArray &ACibles);
};

class TServiceLettreEnvoyee : public TServiceEnvoi, public IServiceLettreEnvoyee {
    TAV_INTERFACES(TServiceLettreEnvoyee, TServiceEnvoi, IServiceLettreEnvoyee)
    TAV_CLASSE(TServiceLettreEnvoyee, TServiceEnvoi)
public:
    using TServiceEnvoi::TServiceEnvoi;

    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                             uint32_t ANumeroCibleOuDestinataire) override;

protected:
    void DefinirProxies() override;
};

class TServiceSMSEnvoye : public TServiceEnvoi, public IServiceSMSEnvoye {
    TAV_INTERFACES(TServiceSMSEnvoye, TServiceEnvoi, IServiceSMSEnvoye)
    TAV_CLASSE(TServiceSMSEnvoye, TServiceEnvoi)
public:
    using TServiceEnvoi::TServiceEnvoi;

    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                             uint32_t ANumeroCibleOuDestinataire) override;

protected:
    void DefinirProxies() override;
};
