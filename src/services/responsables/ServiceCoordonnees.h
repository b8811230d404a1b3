#pragma once

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ServiceDizudo.h"

// The contact-details rows of the base. A row belongs to one owner (pupil, guardian, staff...):
// FaireSurChangement refuses to hand an owner a row someone already names.
class TServiceCoordonnees : public TServiceDizudo, public IServiceCoordonnees {
    TAV_INTERFACES(TServiceCoordonnees, TServiceDizudo, IServiceCoordonnees)
    TAV_CLASSE(TServiceCoordonnees, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Every row whose mobile's country code is AAncienIndicatif (case ignored) gets
    // ANouvelIndicatif; the other telephones stay.
    TPtr<IResultat> MettreAJourIndicatifsTelephonique(const QString &AAncienIndicatif,
                                                      const QString &ANouvelIndicatif,
                                                      TypeOptionOperationTableau AOption) override;
    void CreerSurModele(TypeCoordonnees &ACoordonnees, uint32_t &ANumeroCree) override;
    // The row keeps its identifier; ACoordonnees is given it back.
    void ModifierSurModele(uint32_t ANumeroCoordonnees, TypeCoordonnees &ACoordonnees) override;
    void FaireSurChangement(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                            bool AAvecSuppression) override;
    void Supprimer(uint32_t ANumeroCoordonnees) override;

protected:
    void DefinirProxies() override;
};
