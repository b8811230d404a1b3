#pragma once

#include "services/contrats/ServiceEtablissement.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceEtablissementBaseVerifie.h"
#include "verify/contrats/ServicesPatchs.h"

#include <functional>

struct IServiceCoordonnees;
struct TypeCoordonnees;

// The establishments the base names. The verifiers' creation and the patches' deletion and
// SIDI code are the same operations, published under their contracts too.
class TServiceEtablissement : public TServiceDizudo,
                              public IServiceEtablissement,
                              public IServiceIntegriteEtablissement,
                              public IServiceEtablissementVerifie,
                              public IServiceEtablissementPatch {
    TAV_INTERFACES(TServiceEtablissement, TServiceDizudo, IServiceEtablissement,
                   IServiceIntegriteEtablissement, IServiceEtablissementVerifie,
                   IServiceEtablissementPatch)
    TAV_CLASSE(TServiceEtablissement, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeEtablissement &AEtablissement, uint32_t &ANumeroCree) override;
    void Creer(const QString &ANom, const QString &ANumeroRNE,
               TypeUtilisationsEtablissement AUtilisation, uint32_t &ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEtablissement,
                           const TypeEtablissement &AEtablissement) override;

    // One field each; the referenced kind or zone is checked by the table at the write.
    void ModifierNom(uint32_t ANumeroEtablissement, const QString &ANom) override;
    void ModifierAbreviation(uint32_t ANumeroEtablissement, const QString &AAbreviation) override;
    void ModifierSigle(uint32_t ANumeroEtablissement, const QString &ASigle) override;
    void ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                    uint32_t ANumeroGenreEtablissement) override;
    void ModifierAcademie(uint32_t ANumeroEtablissement, const QString &AAcademie) override;
    void ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) override;
    void ModifierStatut(uint32_t ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
    void ModifierUtilisation(uint32_t ANumeroEtablissement,
                             TypeUtilisationsEtablissement AUtilisation) override;
    void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString &ANumeroRNE) override;
    void ModifierNumeroSIRET(uint32_t ANumeroEtablissement, const QString &ANumeroSIRET) override;
    void ModifierREPPlus(uint32_t ANumeroEtablissement, bool AREPPlus) override;
    void ModifierCodeSIDISede(uint32_t ANumeroEtablissement, const QString &ACodeSIDISede) override;

    // The details, through the contact-details service.
    void ModifierCoordonnees(uint32_t ANumeroEtablissement,
                             const TypeCoordonneesEtablissement &ACoordonnees) override;
    void ModifierAdresse1(uint32_t ANumeroEtablissement, const QString &AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEtablissement, const QString &AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEtablissement, const QString &AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEtablissement, const QString &AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEtablissement, const QString &ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
    void ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
    void ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
    void ModifierTelSecretariat(uint32_t ANumeroEtablissement,
                                const TypeTelephone &ATelephoneSecretariat) override;
    void ModifierTelScolarite(uint32_t ANumeroEtablissement,
                              const TypeTelephone &ATelephoneScolarite) override;
    void ModifierFax(uint32_t ANumeroEtablissement, const TypeTelephone &AFax) override;
    void ModifierEmail(uint32_t ANumeroEtablissement, const QString &AEmail,
                       bool ACorrDefautEmailAutorise) override;
    void ModifierSiteInternet(uint32_t ANumeroEtablissement, const QString &ASiteInternet) override;

    void Supprimer(uint32_t ANumeroEtablissement) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEtablissements,
                                     TypeOptionOperationTableau AOption) override;

    bool EstSupprimable(uint32_t ANumeroEtablissement, bool &AEstUtilise) override;

    // The details record as a contact-details row: the table's blank record with the address,
    // the places, the national part of each telephone, the web site and the e-mail.
    static TypeCoordonnees VersCoordonnees(const TypeCoordonneesEtablissement &ACoordonnees,
                                           const TypeCoordonnees &AVierge);

protected:
    void DefinirProxies() override;

private:
    using TModificationDetail = std::function<void(IServiceCoordonnees &, uint32_t)>;
    using TCreationDetail = std::function<void(IServiceCoordonnees &, uint32_t &)>;
    using TRemplissageDetail = std::function<void(TypeCoordonnees &)>;
    // AModifier on the establishment's details row; without one, ACreer makes it and the
    // establishment is linked to it. One transaction.
    void AvecCoordonnees(uint32_t ANumeroEtablissement, const TModificationDetail &AModifier,
                         const TCreationDetail &ACreer);
    // The same, a new row being the blank record filled by ARemplir.
    void ModifierDetail(uint32_t ANumeroEtablissement, const TModificationDetail &AModifier,
                        const TRemplissageDetail &ARemplir);
    // The rows that name the establishment, detached or deleted through their services.
    void DetacherPartout(uint32_t ANumeroEtablissement);
};
