#pragma once

#include "verify/contrats/ServiceResponsable.h"

#include "services/socle/ServiceDizudo.h"

#include <functional>

class TXiResponsable;

// The guardians. Contact details and credentials are created, replaced and deleted through
// their own services only; a guardian's deletion first clears, in a fixed order, every row
// that names him, then his row, then the rows he owned, all in one transaction.
class TServiceResponsable : public TServiceDizudo, public IServiceResponsable {
    TAV_INTERFACES(TServiceResponsable, TServiceDizudo, IServiceResponsable)
    TAV_CLASSE(TServiceResponsable, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A contact-details row is made even for an empty first line; default main and ENT
    // credentials. The homonym test runs before anything is written.
    void Creer(const QString &ANom, const QString &APrenoms, const QString &AAdresse1,
               uint32_t ANumeroCivilite, uint32_t &ANumeroCree) override;
    void CreerAvecInfosComplet(const QString &ANom, const QString &APrenoms,
                               const TDateTime &ADateNaissance, const QString &ANumeroInsee,
                               uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                               uint32_t ANumeroProfession, uint32_t AIdPrv,
                               bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                               uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                               uint32_t AIdentSconet, const QString &ANomDeNaissance,
                               TypeCoordonnees &ACoordonnees, TypeAuthentifiant &AAuthentifiant,
                               TypeAuthentifiant &AAuthentifiantENT, bool AEstMembreDuCA,
                               uint32_t &ANumeroCree) override;
    void CreerAvecInfosCompletAuthDefaut(
        const QString &ANom, const QString &APrenoms, const TDateTime &ADateNaissance,
        const QString &ANumeroInsee, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
        uint32_t ANumeroProfession, uint32_t AIdPrv, bool ADestinataireInfosGenerales,
        uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
        uint32_t ANbEnfantsEtablissement, uint32_t AIdentSconet, const QString &ANomDeNaissance,
        TypeCoordonnees &ACoordonnees, bool AEstMembreDuCA, uint32_t &ANumeroCree) override;
    // A credential number naming no row keeps the stored credential; a contact row or
    // credential another row names is refused. AResponsable comes back as written.
    void ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable &AResponsable) override;
    void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable,
                                          TypeResponsable &AResponsable,
                                          TypeCoordonnees &ACoordonnees) override;
    void Supprimer(uint32_t ANumeroResponsable) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauResponsables,
                                     TypeOptionOperationTableau AOption) override;
    // With ALaisserDansAnciensConseils, the convocations of councils already held stay.
    void EnleverContraintesDelegue(uint32_t ANumeroResponsable,
                                   bool ALaisserDansAnciensConseils) override;
    // What the credential service calls before it deletes a credential the guardian holds.
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;

    // --- the four credential slots ---
    void AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override;
    // The CAS credential goes as well.
    void AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override;
    // The slot only: the CAS row itself stays.
    void AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override;
    void ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant &AAuthentifiant,
                               bool AActualiserDate) override;
    void ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant &AAuthentifiantENT,
                                  bool AActualiserDate) override;
    void ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant &AAuthentifiantCAS,
                                  bool AActualiserDate) override;
    void ModifierAuthentifiantImportENT(uint32_t ANumeroResponsable,
                                        TypeAuthentifiant &AAuthentifiantImportENT,
                                        bool AActualiserDate) override;
    void SupprimerAuthentifiantImportENT(uint32_t ANumeroResponsable) override;
    TPtr<IResultat>
    SupprimerAuthentifiantImportENTtableau(std::span<const uint32_t> ATableauResponsables,
                                           TypeOptionOperationTableau AOption) override;
    // A missing main or ENT credential is refused (TResultatBaseModificationImpossible); nil on
    // success.
    TPtr<IResultat> ModifierLogin(uint32_t ANumeroResponsable,
                                  const TypeLoginChiffre &ALogin) override;
    TPtr<IResultat> ModifierLoginENT(uint32_t ANumeroResponsable,
                                     const TypeLoginChiffre &ALoginENT) override;
    // Creates the CAS credential, empty password, when there is none.
    TPtr<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable,
                                     const TypeLoginChiffre &ALoginCAS) override;
    // Without a main credential nothing changes.
    TPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroResponsable,
                                       const TypeMotDePasseChiffre &AMotDePasse,
                                       bool AMasquerMotDePasse) override;
    // The array forms open no transaction of their own.
    TPtr<IResultat> ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauResponsables,
                                                  TypeModeCalculLogin AMode,
                                                  TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauResponsables,
                                            TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauResponsables,
                                       TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiResponsable &Responsables() const;
    void VerifierHomonyme(const TypeResponsable &AResponsable, const QString &AAdresse1,
                          uint32_t AExclu) const;
    void VerifierHomonymeSelonCoordonnees(const TypeResponsable &AResponsable,
                                          uint32_t AExclu) const;
    // A blank credential of the guardians' connection kind, empty digest.
    TypeAuthentifiant PreparerAuthentifiant(TypeGenreAuthentifiant AGenre,
                                            const TypeLoginChiffre &ALogin,
                                            const TypeMotDePasseChiffre &AMotDePasse) const;
    // The credential a guardian of that name gets for the kind; APersonne's own row of the
    // kind does not count as taking its login.
    TypeAuthentifiant AuthentifiantInitial(TypeGenreAuthentifiant AGenre, const QString &ANom,
                                           const QString &APrenoms, uint32_t APersonne) const;
    void CompleterAuthentifiants(TypeResponsable &AResponsable);
    TypeResponsable RecordComplet(const QString &ANom, const QString &APrenoms,
                                  const TDateTime &ADateNaissance, const QString &ANumeroInsee,
                                  uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                                  uint32_t ANumeroProfession, uint32_t AIdPrv,
                                  bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                  uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                  uint32_t AIdentSconet, const QString &ANomDeNaissance,
                                  bool AEstMembreDuCA) const;
    void EnregistrerNouveauResponsable(TypeResponsable &AResponsable, uint32_t &ANumeroCree);
    // The slot's credential replaced (created when the slot names none, the row then written).
    void RemplacerAuthentifiant(uint32_t ANumeroResponsable, uint32_t TypeResponsable::*ASlot,
                                TypeAuthentifiant &AAuthentifiant, bool AActualiserDate);
    // The transactional array rule: one transaction around the loop under
    // OOT_AnnulerSiErreur, none otherwise.
    TPtr<IResultat> ParcourirEnTransaction(const std::function<void(uint32_t)> &AElement,
                                           std::span<const uint32_t> ATableau,
                                           TypeOptionOperationTableau AOption,
                                           const TPtr<IEditionResultatOperationTableau> &APartiel);
    // An existing CAS credential deleted; the credential service clears the slot.
    void SupprimerAuthentifiantCAS(uint32_t ANumeroResponsable);
};
