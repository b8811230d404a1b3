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
    TPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t> ATableauCoordonnees,
                                               uint32_t ANumeroVille,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierNumeroPaysTableau(std::span<const uint32_t> ATableauCoordonnees,
                                              uint32_t ANumeroPays,
                                              TypeOptionOperationTableau AOption) override;

    // One field each; the row must be modifiable. Texts are stored as given.
    void ModifierAdresse1(uint32_t ANumeroCoordonnees, const QString &AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroCoordonnees, const QString &AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroCoordonnees, const QString &AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroCoordonnees, const QString &AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroCoordonnees, const QString &ACodePostal) override;
    void ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
    void ModifierNumeroDepartement(uint32_t ANumeroCoordonnees,
                                   uint32_t ANumeroDepartement) override;
    void ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
    void ModifierNumeroProvince(uint32_t ANumeroCoordonnees, uint32_t ANumeroProvince) override;
    void ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
    void ModifierTelephoneFixe(uint32_t ANumeroCoordonnees,
                               const TypeTelephone &ATelephoneFixe) override;
    void ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                   const TypeTelephone &ATelephonePortable) override;
    void ModifierAutreTelephone(uint32_t ANumeroCoordonnees,
                                const TypeTelephone &AAutreTelephone) override;
    void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
    void ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) override;
    void ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees,
                                        bool ACourrierPapierAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroCoordonnees, const QString &ASiteInternet) override;
    void ModifierEmail(uint32_t ANumeroCoordonnees, const QString &AEmail,
                       bool ACorrDefautEmailAutorise) override;

protected:
    void DefinirProxies() override;

private:
    enum TypeGenreTelephone { gtFixe, gtPortable, gtAutre };
    // Digits only; an empty number keeps no code; a mobile without a code takes the base's,
    // then the code its prefix calls for.
    TypeTelephone NormaliserTelephone(TypeGenreTelephone AGenre,
                                      const TypeTelephone &ATelephone) const;
    template <class F> void Changer(uint32_t ANumeroCoordonnees, F AChanger);
};
