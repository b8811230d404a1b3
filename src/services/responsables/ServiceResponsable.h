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

    // The guardians with neither a pupil link nor a council convocation.
    TPtr<IResultat>
    SupprimerSansConvocationEtSansEleve(TypeOptionOperationTableau AOption) override;

    // --- one field of the row: read, set, written even when unchanged; no transaction ---
    // The homonym test runs on the stored rows: the guardian's own name is refused.
    void ModifierNom(uint32_t ANumeroResponsable, const QString &ANom) override;
    // Trimmed; the guardian's own name (case counts) is refused.
    void ModifierNomDeNaissance(uint32_t ANumeroResponsable,
                                const QString &ANomDeNaissance) override;
    void ModifierPrenoms(uint32_t ANumeroResponsable, const QString &APrenoms) override;
    void ModifierDateNaissance(uint32_t ANumeroResponsable,
                               const TDateTime &ADateNaissance) override;
    void ModifierNumeroInsee(uint32_t ANumeroResponsable, const QString &AInsee) override;
    void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
    void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
    void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
    void ModifierIdPrv(uint32_t ANumeroResponsable, uint32_t AIdPrv) override;
    void ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) override;
    void ModifierO365(uint32_t ANumeroResponsable, uint32_t ANumeroO365) override;
    void ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) override;
    void ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable,
                                      uint32_t ANbEnfantsSecondDegre) override;
    void ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                        uint32_t ANbEnfantsEtablissement) override;
    void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                            bool ADestinataireInfosGenerales) override;
    void ModifierInterdictionReponseMessage(uint32_t ANumeroResponsable,
                                            bool AInterdictionReponseMessage) override;
    void ModifierEstMembreDuCA(uint32_t ANumeroResponsable, bool AEstMembreDuCA) override;
    // The passes of one import (the same date) add up their changes; another date replaces
    // them.
    void ModifierInfosImportSiecle(
        uint32_t ANumeroResponsable, const TDateTime &ADateImportSiecle,
        const TypeModificationsSiecleResponsable &AModificationsSiecle) override;

    // --- one field of the contact details, the row made on the first change ---
    // The homonym test with the new line, the guardian himself excepted.
    void ModifierAdresse1(uint32_t ANumeroResponsable, const QString &AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroResponsable, const QString &AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroResponsable, const QString &AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroResponsable, const QString &AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroResponsable, const QString &ACodePostal) override;
    void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
    void ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) override;
    void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
    void ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) override;
    // An existing row always has its e-mail consent corrected; a new one as the caller says.
    void ModifierEmail(uint32_t ANumeroResponsable, const QString &AEmail,
                       bool ACorrDefautEmailAutorise) override;
    void ModifierTelephoneFixe(uint32_t ANumeroResponsable,
                               const TypeTelephone &ATelephoneFixe) override;
    // Kept as the other telephone.
    void ModifierTelephoneBureau(uint32_t ANumeroResponsable,
                                 const TypeTelephone &ATelephoneBureau) override;
    // The mobile's national number; its code stays.
    void ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                   const QString &ATelephonePortable) override;
    // The mobile's code; without contact details nothing is made.
    void ModifierIndicatif(uint32_t ANumeroResponsable, const QString &AAIndicatif) override;
    void ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
    void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
    void ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable,
                                            bool AAutorisationCourrierPapier) override;
    // Another owner's row is refused; the former row goes with AAvecSuppression.
    void ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                             bool AAvecSuppression) override;

    // --- the array forms: no transaction of their own ---
    TPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsables,
                                            uint32_t ANumeroCivilite,
                                            TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierSituationTableau(std::span<const uint32_t> ATableauResponsables,
                                             uint32_t ANumeroSituation,
                                             TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsables,
                                              uint32_t ANumeroProfession,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauResponsables,
                                         uint32_t ANumeroVille,
                                         TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauResponsables,
                                        uint32_t ANumeroPays,
                                        TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierIndicatifTableau(std::span<const uint32_t> ATableauResponsables,
                                             const QString &AAIndicatif,
                                             TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierAutorisationEmailTableau(std::span<const uint32_t> ATableauResponsables,
                                                     bool AAutorisationEmail,
                                                     TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t> ATableauResponsables,
                                                   bool AAutorisationSMS,
                                                   TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierAutorisationCourrierPapierTableau(std::span<const uint32_t> ATableauResponsables,
                                              bool AAutorisationCourrierPapier,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauResponsables,
                                              bool ADestinataireInfosGenerales,
                                              TypeOptionOperationTableau AOption) override;
    // These three hold the array in one transaction under OOT_AnnulerSiErreur.
    TPtr<IResultat>
    ModifierInterdictionReponseMessageTableau(std::span<const uint32_t> ATableauResponsables,
                                              bool AInterdictionReponseMessage,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierEstMembreDuCATableau(std::span<const uint32_t> ANumerosResponsables,
                                                 bool AEstMembreDuCA,
                                                 TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierInfosImportSiecleTableau(std::span<const uint32_t> ATableauResponsables,
                                     const TDateTime &ADateImportSiecle,
                                     const TypeModificationsSiecleResponsable &AModificationsSiecle,
                                     TypeOptionOperationTableau AOption) override;

    // --- SMS recipients: a legal guardian with a mobile, the second one only when he lives
    // apart from the first; the others lose the consent. An empty selection changes nothing.
    void ReinitialiserDestinatairesSMS() override;
    void ReinitialiserDestinatairesSMSPourResponsables(
        std::span<const uint32_t> ATableauResponsables) override;
    void ReinitialiserDestinatairesSMSPourResponsablesDEleves(
        std::span<const uint32_t> ATableauEleves) override;

    // The guardian's own valid identifier; else one free for him (his former one, his Ident,
    // a drawn one), stored in its reserved form; the empty value when none is free.
    void ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t &AIdPrvTrouve) override;

protected:
    void DefinirProxies() override;

private:
    TXiResponsable &Responsables() const;
    // A field of the row: read, AChanger (which may refuse), written.
    void ChangerLigne(uint32_t ANumeroResponsable,
                      const std::function<void(TypeResponsable &)> &AChanger);
    // A field of the contact details: AExistant on the guardian's row when there is one,
    // else a blank row given ANouveau, made and named by the guardian; one transaction.
    void ChangerCoordonnees(uint32_t ANumeroResponsable,
                            const std::function<void(uint32_t)> &AExistant,
                            const std::function<void(TypeCoordonnees &)> &ANouveau);
    // Nil: every guardian; an empty list: none.
    void ReinitialiserDestinatairesSMSParmi(const TypeEnsembleCardinal *ASelection);
    TPtr<IResultat> ParcourirModification(const std::function<void(uint32_t)> &AElement,
                                          std::span<const uint32_t> ATableau,
                                          TypeOptionOperationTableau AOption);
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
    // The guardian's web statistics, news and event audiences, distribution lists and attached
    // documents, which no service of the tree owns yet.
    void EffacerTracesInternet(uint32_t ANumeroResponsable);
    // The messages he sent, through the message service, then his copies of messages and his
    // labels, which no service of the tree owns yet.
    void SupprimerMessagerie(uint32_t ANumeroResponsable);
    // An existing CAS credential deleted; the credential service clears the slot.
    void SupprimerAuthentifiantCAS(uint32_t ANumeroResponsable);
};
