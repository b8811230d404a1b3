/*
 * Carries out the business operations on guardians: creation, whole-record and single-field
 * changes, deletion with what hangs on a guardian, credentials, SMS consent and reservation of a
 * private identifier. A guardian row holds numbers pointing to a contact-details row and to
 * credential rows, and much of the code keeps those numbers and the rows they name in step.
 * Creations make the dependent rows first and the guardian last; deletions and replacements write
 * or remove the guardian row first, then drop what it named. Compound operations open a guarded
 * transaction and call Valider as their last step, so an exception leaves before validation.
 * Single fields go through ChangerLigne or ChangerCoordonnees, and the array forms repeat the
 * one-guardian method over a list of numbers.
 */
#include "services/responsables/ServiceResponsable.h"

#include "verify/contrats/ServiceAuthentifiant.h"

#include "services/classes/ServiceRelationClasseResponsable.h"
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesCommunication.h"
#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/contrats/ServicesResponsables.h"
#include "services/etablissement/ServiceInfosConnexion.h"
#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ServiceRencontre.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/base/BaseViVur.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/communication/RelationListeDiffusionIndividu.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationFamille.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesSconet.h"
#include "school/suivi/DocJointEleve.h"
#include "school/synchro/ClientsRestOAuth2.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/InfosConnexion.h"

#include "data/base/ServicesBase.h"

#include "core/dates/DateHeure.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// Ties each numeric parameter of the interface, by its name, to the table its values belong to.
// The names are plain strings, so a parameter renamed in IServiceResponsable must be renamed here
// too. The suffix .Elements designates the entries of an array parameter, not the array itself.
void TServiceResponsable::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceResponsable>();
    LierNumerosParNom(*info, {{"ANumeroResponsable", b.XiResponsable},
                              {"ANumeroCree", b.XiResponsable},
                              {"ATableauResponsables.Elements", b.XiResponsable},
                              {"ANumeroCivilite", b.XiCivilite},
                              {"ANumeroSituation", b.XiSituation},
                              {"ANumeroProfession", b.XiProfession},
                              {"ANumerosResponsables.Elements", b.XiResponsable},
                              {"ANumeroPays", b.XiPays},
                              {"ANumeroVille", b.XiVille},
                              {"ANumeroProvince", b.XiProvince},
                              {"ANumeroO365", b.XiO365},
                              {"ANumeroCoordonnees", b.XiCoordonnees},
                              {"ATableauEleves.Elements", b.XiEleve}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// A const method that still hands out a modifiable table: the const checks below and the writing
// methods share this one access point.
TXiResponsable &TServiceResponsable::Responsables() const { return *BaseViVur()->XiResponsable; }

// --- homonyms ---

void TServiceResponsable::VerifierHomonyme(const TypeResponsable &AResponsable,
                                           const QString &AAdresse1, uint32_t AExclu) const {
    // Identity here is surname, first names, first address line and civility together; two
    // guardians who differ in one of them are searched for separately. A result of 0 means that
    // nobody was found.
    const uint32_t trouve = Responsables().NumeroResponsableDIdentite(
        AResponsable.Nom, AResponsable.Prenoms, AAdresse1, AResponsable.NumeroCivilite, false);
    // AExclu is the guardian being changed, or 0 for a creation. If the search finds 12, a change
    // of guardian 12 passes because he has merely met himself, while a change of guardian 30 or a
    // creation throws EHomonymeDetecte.
    if (trouve != 0 && (AExclu == 0 || AExclu != trouve)) throw EHomonymeDetecte();
}

// Variant for records that carry a contact-details number instead of an address. It reads the
// address from the stored row, so new contact details must be saved before this check for their
// address to count.
void TServiceResponsable::VerifierHomonymeSelonCoordonnees(const TypeResponsable &AResponsable,
                                                           uint32_t AExclu) const {
    const TXiCoordonnees &coordonnees = *BaseViVur()->XiCoordonnees;
    // The number may name no row; the guardian is then compared with an empty address instead of
    // GetExistant being asked for a missing row.
    const QString adresse1 = coordonnees.Existe(AResponsable.NumeroCoordonnees)
                                 ? coordonnees.GetExistant(AResponsable.NumeroCoordonnees).Adresse1
                                 : QString();
    VerifierHomonyme(AResponsable, adresse1, AExclu);
}

// --- credentials of a creation ---

TypeAuthentifiant
TServiceResponsable::PreparerAuthentifiant(TypeGenreAuthentifiant AGenre,
                                           const TypeLoginChiffre &ALogin,
                                           const TypeMotDePasseChiffre &AMotDePasse) const {
    // Builds a credential in memory and saves nothing; the caller passes it to the credential
    // service. Starting from the table's defaults keeps the fields not set here at their normal
    // values, and the connection kind is fixed to that of guardians for all callers.
    TypeAuthentifiant a = BaseViVur()->XiAuthentifiant->Defaut();
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = GConnex_Resp;
    a.Login = ALogin;
    a.MotDePasse = AMotDePasse;
    a.MD5MotDePasse = TypeEmpreinteMD5{};
    return a;
}

TypeAuthentifiant TServiceResponsable::AuthentifiantInitial(TypeGenreAuthentifiant AGenre,
                                                            const QString &ANom,
                                                            const QString &APrenoms,
                                                            uint32_t APersonne) const {
    // Login and password come from two separate queries, and both depend on the credential kind.
    // APersonne is the guardian the login is meant for; 0 is passed when he has no row yet or when
    // his present login must not be reused.
    const TRequetesAuthentifiantResponsable &requetes =
        *BaseViVur()->RequetesAuthentifiantResponsable;
    TypeLoginChiffre login;
    TypeMotDePasseChiffre motDePasse;
    requetes.LoginParDefaut(login, ANom, APrenoms, AGenre, APersonne);
    requetes.MotDePasseParDefaut(motDePasse, AGenre);
    return PreparerAuthentifiant(AGenre, login, motDePasse);
}

// Fills the empty places of a record about to be saved. The numbers are written into AResponsable
// by the credential service, so this must run before the guardian row is created. A slot that
// already names an existing credential is kept, which lets callers supply their own.
void TServiceResponsable::CompleterAuthentifiants(TypeResponsable &AResponsable) {
    const TXiAuthentifiant &authentifiants = *BaseViVur()->XiAuthentifiant;
    const auto service = DonnerService<IServiceAuthentifiant>(*BaseViVur());
    if (!authentifiants.Existe(AResponsable.NumeroAuthentifiant)) {
        TypeAuthentifiant a =
            AuthentifiantInitial(GAut_Dizudo, AResponsable.Nom, AResponsable.Prenoms, 0);
        service->Creer(a, AResponsable.NumeroAuthentifiant);
    }
    // The first credential is already saved at this point, so the login query for this one runs
    // against a table that includes it.
    if (!authentifiants.Existe(AResponsable.NumeroAuthentifiantENT)) {
        TypeAuthentifiant a = AuthentifiantInitial(GAut_ENT, AResponsable.Nom, QString(), 0);
        service->Creer(a, AResponsable.NumeroAuthentifiantENT);
    }
    // No CAS credential is made by default. A number that names no credential is brought back to
    // 0, so that the row is not saved with a dangling reference.
    if (!authentifiants.Existe(AResponsable.NumeroAuthentifiantCAS))
        AResponsable.NumeroAuthentifiantCAS = 0;
}

// --- creations ---

void TServiceResponsable::Creer(const QString &ANom, const QString &APrenoms,
                                const QString &AAdresse1, uint32_t ANumeroCivilite,
                                uint32_t &ANumeroCree) {
    // Short creation from an identity and a first address line. An unknown civility is refused
    // before the transaction is opened.
    TBaseViVur &b = *BaseViVur();
    b.XiCivilite->VerifierExistence(ANumeroCivilite, true);
    TGardeTransaction garde(OuvrirTransaction());
    TypeResponsable r = Responsables().Defaut();
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ANumeroCivilite;
    r.EstExtrait = true;
    // The address is passed directly because the contact-details row does not exist yet. Checking
    // now means that a homonym is refused before any dependent row has been written.
    VerifierHomonyme(r, AAdresse1, 0);
    TypeCoordonnees c = b.XiCoordonnees->Defaut();
    c.Adresse1 = AAdresse1;
    // The service writes the new row's number straight into r. Contact details and credentials
    // both come before the guardian row, which can then be written once with its references
    // complete.
    DonnerService<IServiceCoordonnees>(b)->CreerSurModele(c, r.NumeroCoordonnees);
    CompleterAuthentifiants(r);
    ANumeroCree = Responsables().Creer(r);
    garde.Valider();
}

// Copies the parameters onto a default record and writes nothing to the base. Contact details and
// credential numbers stay at their defaults: the two callers fill them before the record is saved.
TypeResponsable TServiceResponsable::RecordComplet(
    const QString &ANom, const QString &APrenoms, const TDateTime &ADateNaissance,
    const QString &ANumeroInsee, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    uint32_t ANumeroProfession, uint32_t AIdPrv, bool ADestinataireInfosGenerales,
    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
    uint32_t AIdentSconet, const QString &ANomDeNaissance, bool AEstMembreDuCA) const {
    TypeResponsable r = Responsables().Defaut();
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.DateNaissance = ADateNaissance;
    r.NumeroInsee = ANumeroInsee;
    r.NumeroSituation = ANumeroSituation;
    r.NumeroCivilite = ANumeroCivilite;
    r.NumeroProfession = ANumeroProfession;
    r.IdPrv = AIdPrv;
    r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    r.NbEnfantsACharge = ANbEnfantsACharge;
    r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
    r.NbEnfantsEtablissement = ANbEnfantsEtablissement;
    r.IdentSconet = AIdentSconet;
    r.NomDeNaissance = ANomDeNaissance;
    r.EstMembreDuCA = AEstMembreDuCA;
    return r;
}

// Common end of the two detailed creations. The contact-details row must already exist, since the
// homonym check reads the address from it. A homonym is therefore detected after rows have been
// written, and the method opens no transaction of its own: it relies on the one held by its
// caller.
void TServiceResponsable::EnregistrerNouveauResponsable(TypeResponsable &AResponsable,
                                                        uint32_t &ANumeroCree) {
    VerifierHomonymeSelonCoordonnees(AResponsable, 0);
    CompleterAuthentifiants(AResponsable);
    ANumeroCree = Responsables().Creer(AResponsable);
}

void TServiceResponsable::CreerAvecInfosComplet(
    const QString &ANom, const QString &APrenoms, const TDateTime &ADateNaissance,
    const QString &ANumeroInsee, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    uint32_t ANumeroProfession, uint32_t AIdPrv, bool ADestinataireInfosGenerales,
    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
    uint32_t AIdentSconet, const QString &ANomDeNaissance, TypeCoordonnees &ACoordonnees,
    TypeAuthentifiant &AAuthentifiant, TypeAuthentifiant &AAuthentifiantENT, bool AEstMembreDuCA,
    uint32_t &ANumeroCree) {
    // Creation with credentials supplied by the caller. ACoordonnees and the two credentials are
    // passed by modifiable reference to their services, so the caller's records may come back
    // changed.
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    TypeResponsable r =
        RecordComplet(ANom, APrenoms, ADateNaissance, ANumeroInsee, ANumeroSituation,
                      ANumeroCivilite, ANumeroProfession, AIdPrv, ADestinataireInfosGenerales,
                      ANbEnfantsACharge, ANbEnfantsSecondDegre, ANbEnfantsEtablissement,
                      AIdentSconet, ANomDeNaissance, AEstMembreDuCA);
    DonnerService<IServiceCoordonnees>(b)->CreerSurModele(ACoordonnees, r.NumeroCoordonnees);
    const auto authentifiants = DonnerService<IServiceAuthentifiant>(b);
    // The supplied credentials are created before EnregistrerNouveauResponsable, whose completion
    // step then finds both slots filled and leaves them alone. Reversing the order would generate
    // default credentials and then replace their numbers in r.
    authentifiants->Creer(AAuthentifiant, r.NumeroAuthentifiant);
    authentifiants->Creer(AAuthentifiantENT, r.NumeroAuthentifiantENT);
    EnregistrerNouveauResponsable(r, ANumeroCree);
    garde.Valider();
}

void TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const QString &ANom, const QString &APrenoms, const TDateTime &ADateNaissance,
    const QString &ANumeroInsee, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    uint32_t ANumeroProfession, uint32_t AIdPrv, bool ADestinataireInfosGenerales,
    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
    uint32_t AIdentSconet, const QString &ANomDeNaissance, TypeCoordonnees &ACoordonnees,
    bool AEstMembreDuCA, uint32_t &ANumeroCree) {
    // Same creation without supplied credentials: both slots reach EnregistrerNouveauResponsable
    // unfilled, and CompleterAuthentifiants generates the two credentials from the name.
    TGardeTransaction garde(OuvrirTransaction());
    TypeResponsable r =
        RecordComplet(ANom, APrenoms, ADateNaissance, ANumeroInsee, ANumeroSituation,
                      ANumeroCivilite, ANumeroProfession, AIdPrv, ADestinataireInfosGenerales,
                      ANbEnfantsACharge, ANbEnfantsSecondDegre, ANbEnfantsEtablissement,
                      AIdentSconet, ANomDeNaissance, AEstMembreDuCA);
    DonnerService<IServiceCoordonnees>(*BaseViVur())
        ->CreerSurModele(ACoordonnees, r.NumeroCoordonnees);
    EnregistrerNouveauResponsable(r, ANumeroCree);
    garde.Valider();
}

// --- whole-record changes ---

void TServiceResponsable::ModifierSurModele(uint32_t ANumeroResponsable,
                                            TypeResponsable &AResponsable) {
    // Replaces the whole row, and treats contact details and credentials as owned by it: a number
    // that changes means that the former row is deleted. AResponsable is adjusted in place, so
    // after the call it holds what was really saved.
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    // Copy of the row as it was before the change. The comparisons below need the former numbers
    // after Modifier has overwritten the row, so this must not become a reference or be read
    // later.
    const TypeResponsable stocke = Responsables().GetExistant(ANumeroResponsable);
    VerifierHomonymeSelonCoordonnees(AResponsable, ANumeroResponsable);

    const TXiAuthentifiant &authentifiants = *b.XiAuthentifiant;
    // The three credential slots handled alike, as pointers to members, so that each rule below is
    // written once. NumeroAuthentifiantImportENT is not among them: whatever AResponsable holds
    // there is written as it stands.
    uint32_t TypeResponsable::*const emplacements[] = {&TypeResponsable::NumeroAuthentifiant,
                                                       &TypeResponsable::NumeroAuthentifiantENT,
                                                       &TypeResponsable::NumeroAuthentifiantCAS};
    // A number naming no credential keeps the stored one.
    for (const auto slot : emplacements)
        if (!authentifiants.Existe(AResponsable.*slot) && authentifiants.Existe(stocke.*slot))
            AResponsable.*slot = stocke.*slot;

    // The refusals first (a row taken from another owner), then the row written, then the
    // former rows deleted: deleting them while the row still named them would either be
    // refused by the table or hand the guardian a fresh credential lost at the write.
    const auto coordonnees = DonnerService<IServiceCoordonnees>(b);
    // For example, with 40 stored and 55 received: 55 is submitted to FaireSurChangement, the row
    // is written with 55, then 40 is deleted. With 40 stored and a number naming no credential
    // received, the loop above has already put 40 back, so nothing is checked or deleted.
    const auto service = DonnerService<IServiceAuthentifiant>(b);
    if (AResponsable.NumeroCoordonnees != stocke.NumeroCoordonnees)
        coordonnees->FaireSurChangement(0, AResponsable.NumeroCoordonnees, false);
    // An unchanged number is skipped: it names a credential that this guardian already owns, and
    // the refusal is aimed at rows belonging to someone else.
    for (const auto slot : emplacements)
        if (AResponsable.*slot != stocke.*slot) service->FaireSurChangement(0, AResponsable.*slot);

    // The identifier is not open to change by this route: whatever the caller put there is
    // replaced by the stored one.
    AResponsable.Ident = stocke.Ident;
    // A birth name is kept only where it differs from the surname. ModifierNom applies the same
    // rule, so both ways of writing a surname leave the same kind of row.
    if (!AResponsable.Nom.isEmpty() && AResponsable.NomDeNaissance == AResponsable.Nom)
        AResponsable.NomDeNaissance.clear();
    Responsables().Modifier(ANumeroResponsable, AResponsable);

    // The former row is deleted only if the number really changed; otherwise the contact details
    // still in use would be removed. The existence test covers a guardian who had none.
    if (stocke.NumeroCoordonnees != AResponsable.NumeroCoordonnees &&
        b.XiCoordonnees->Existe(stocke.NumeroCoordonnees))
        coordonnees->Supprimer(stocke.NumeroCoordonnees);
    // Existence is tested again for each slot, just before the deletion, because an earlier pass
    // of the loop may already have removed the same credential if two slots named it.
    for (const auto slot : emplacements)
        if (stocke.*slot != AResponsable.*slot && authentifiants.Existe(stocke.*slot))
            service->Supprimer(stocke.*slot);
    garde.Valider();
}

// Saves the contact details first and then delegates to ModifierSurModele, whose homonym check
// thus sees the new address. Both steps share this transaction, so a refusal in the second leaves
// before the first is validated.
void TServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable,
                                                           TypeResponsable &AResponsable,
                                                           TypeCoordonnees &ACoordonnees) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction());
    const TypeResponsable stocke = Responsables().GetExistant(ANumeroResponsable);
    const auto coordonnees = DonnerService<IServiceCoordonnees>(b);
    if (!b.XiCoordonnees->Existe(stocke.NumeroCoordonnees)) {
        // The guardian had no contact details: the number of the new row goes into AResponsable,
        // and ModifierSurModele then writes it with the rest.
        coordonnees->CreerSurModele(ACoordonnees, AResponsable.NumeroCoordonnees);
    } else {
        // The existing row is changed in place, whatever number the caller's record carries.
        // Forcing that number back to the stored one makes ModifierSurModele see no change of
        // contact details; otherwise it would delete the row just updated.
        coordonnees->ModifierSurModele(stocke.NumeroCoordonnees, ACoordonnees);
        AResponsable.NumeroCoordonnees = stocke.NumeroCoordonnees;
        // The record is read back so that the caller receives the contact details as stored,
        // including anything the service adjusted.
        ACoordonnees = b.XiCoordonnees->GetExistant(stocke.NumeroCoordonnees);
    }
    ModifierSurModele(ANumeroResponsable, AResponsable);
    garde.Valider();
}

// --- deletions ---

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
    // Removes a guardian and what depends on him, in one transaction. Rows that refer to him go or
    // are detached first, then his own row, then the rows that he referred to. A new table that
    // names guardians needs its clean-up before the row is deleted.
    TBaseViVur &b = *BaseViVur();
    Responsables().VerifierExistence(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    // Copied now because the contact details and the credentials are deleted after the row has
    // gone, when their numbers could no longer be read.
    const TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    const uint32_t n = ANumeroResponsable;

    // The false argument leaves the CAS credential out of the deletion of the links; it goes at
    // the end of this method with the other credentials. OOT_AnnulerSiErreur is used throughout so
    // that a partial clean-up does not pass for a complete one.
    DonnerService<IServiceRelationEleveResponsable>(b)->SupprimerTableau(
        b.XiRelationEleveResponsable->RelationsDeResponsable(n), false, OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationClasseResponsable>(b)->SupprimerTableau(
        b.XiRelationClasseResponsable->RelationsDuResponsable(n), OOT_AnnulerSiErreur);
    DonnerService<IServiceRelationFamille>(b)->SupprimerTableau(
        b.XiRelationFamille->RelationsDeElement(n, FAM_Responsable), OOT_AnnulerSiErreur);
    EffacerTracesInternet(n);
    SupprimerMessagerie(n);
    // With false, the convocations to past councils go as well: none may remain that names the
    // deleted guardian.
    EnleverContraintesDelegue(n, false);
    DonnerService<IServiceDisponibiliteRencontre>(b)->SupprimerTableau(
        b.XiDisponibiliteRencontre->DisponibilitesDeResponsable(n), OOT_AnnulerSiErreur);
    // A meeting left without any guardian goes; the others only lose this one.
    DonnerService<IServiceRencontreDirect>(b)->SupprimerOuDetacherResponsableTableau(
        b.XiRelationRencontreResponsable->RencontresDeResponsable(n), n, OOT_AnnulerSiErreur);
    // The letters and SMS sent to or about him stay, under the names they were sent to.
    DonnerService<IServiceLettreEnvoyee>(b)->GererSuppressionCibleOuDestinataire(GI_Responsable, n);
    DonnerService<IServiceSMSEnvoye>(b)->GererSuppressionCibleOuDestinataire(GI_Responsable, n);
    // Zero means that he has no connection information, in which case the service is not even
    // asked for.
    if (const uint32_t infos = b.XiInfosConnexion->NumeroInfosConnexion(GIA_Responsable, n))
        DonnerService<IServiceInfosConnexion>(b)->Supprimer(infos);
    for (const uint32_t id : b.XiIdSourceIdentifiant->IdentifiantsDeRessource(n, RP_Responsable))
        DonnerService<IServiceIdSourceIdentifiant>(b)->Supprimer(id);
    // Walks the client kinds from crBox to crOneNote by their numeric values, with at most one
    // client per kind and 0 for none. A kind placed outside these bounds in the enumeration would
    // not be cleaned up here.
    for (int32_t k = crBox; k <= crOneNote; ++k)
        if (const uint32_t c =
                b.XiClientsRestOauth2->NumeroClientRest(GIA_Responsable, n, TypeClientRest(k)))
            b.XiClientsRestOauth2->Supprimer(TCardinalDynArray{c});

    // From here on nothing may read the guardian's row; the copy r supplies the numbers still
    // needed.
    Responsables().Supprimer(TCardinalDynArray{n});
    if (b.XiCoordonnees->Existe(r.NumeroCoordonnees))
        DonnerService<IServiceCoordonnees>(b)->Supprimer(r.NumeroCoordonnees);
    // The row being gone, the credential service finds nobody to hand a new one to.
    const auto authentifiants = DonnerService<IServiceAuthentifiant>(b);
    // Includes the ImportENT slot, which ModifierSurModele leaves aside. Existence is tested at
    // each turn, so an unused slot is passed over, and a credential named by two slots is deleted
    // once.
    for (const uint32_t a : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                             r.NumeroAuthentifiantCAS, r.NumeroAuthentifiantImportENT})
        if (b.XiAuthentifiant->Existe(a)) authentifiants->Supprimer(a);
    garde.Valider();
}

// Part of Supprimer: it opens no transaction itself and must be called inside one, since its many
// deletions make sense only together.
void TServiceResponsable::EffacerTracesInternet(uint32_t ANumeroResponsable) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t n = ANumeroResponsable;
    // These rows have no service of their own: they go straight from their tables, inside
    // the deletion's transaction, each table's dependants first.
    TCardinalDynArray stats, mobiles;
    // The web and mobile spaces keep separate statistics, so the query runs once for each and the
    // two lists are joined for a single deletion.
    b.XiStatsUtilisateurInternet->StatsDeUtilisateur(stats, Espace_Parent, n);
    b.XiStatsUtilisateurInternet->StatsDeUtilisateur(mobiles, Mobile_Parent, n);
    b.XiStatsUtilisateurInternet->Supprimer(stats + mobiles);

    // His answers to the news go with his places among their readers.
    const TCardinalDynArray publics =
        b.XiInternetRelationActualitePublicIndividu->PublicsDIndividu(n, InternetIndividu_Parent);
    TCardinalDynArray reponses;
    // The answers are found through his reader rows, so they must be collected and deleted while
    // those rows still exist. Deleting the reader rows first would lose the only path used here to
    // the answers.
    for (const uint32_t p : publics) reponses += b.XiInternetActualiteReponse->ReponsesDePublic(p);
    b.XiInternetActualiteReponse->Supprimer(reponses);
    b.XiInternetRelationActualitePublicIndividu->Supprimer(publics);
    b.XiInternetEvenementDestinataireIndividu->Supprimer(
        b.XiInternetEvenementDestinataireIndividu->DestinationsDIndividu(n,
                                                                         InternetIndividu_Parent));

    // His own lists go whole, members first; he leaves the lists of others.
    for (const uint32_t l : b.XiListeDiffusion->ListesDeProprietaire(n, GIA_Responsable)) {
        // Both kinds of member, individuals and entities, are removed before the list that they
        // refer to.
        b.XiRelationListeDiffusionIndividu->Supprimer(
            b.XiRelationListeDiffusionIndividu->MembresIndividuDeListe(l));
        b.XiRelationListeDiffusionEntite->Supprimer(
            b.XiRelationListeDiffusionEntite->MembresEntiteDeListe(l));
        b.XiListeDiffusion->Supprimer(TCardinalDynArray{l});
    }
    // Runs after his own lists are gone, so what remains to be removed is his membership in other
    // people's lists.
    b.XiRelationListeDiffusionIndividu->Supprimer(
        b.XiRelationListeDiffusionIndividu->MembresDeIndividu(n, InternetIndividu_Parent));

    // The documents he deposited stay, the administration's now.
    for (const uint32_t d : b.XiDocJointEleve->DocumentsDeProprietaire(n, GIA_Responsable))
        ModifierArticle(*b.XiDocJointEleve, d, [](TypeDocJointEleve &D) {
            // Number and kind together designate an owner, so both change at once. With the kind
            // alone changed, his number would be read as that of an administrative owner.
            D.NumeroProprietaire = 0;
            D.GenreProprietaire = GIA_Administratif;
        });
}

// Also part of Supprimer, and dependent on its transaction. It works in two stages, the messages
// that he sent and then what he holds of other people's, and the second stage reads its lists
// after the first has finished.
void TServiceResponsable::SupprimerMessagerie(uint32_t ANumeroResponsable) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t n = ANumeroResponsable;
    // The messages he sent go first, with every copy of them, his own among them. The message
    // service is asked for only when there are some, so that a guardian who sent none can be
    // deleted in a base without it.
    const TCardinalDynArray envoyes = b.XiMessage->MessagesDEmetteur(n, GIA_Responsable);
    if (!envoyes.isEmpty())
        DonnerService<IServiceMessage>(b)->SupprimerTableau(envoyes, OOT_AnnulerSiErreur);

    // His copies of others' messages and his labels, with the labels put on them.
    TXiRelationEtiquettePossessionMessage &etiquetage = *b.XiRelationEtiquettePossessionMessage;
    // Read only after the sent messages have been deleted: his copies of them have gone by then,
    // and the list does not contain numbers of rows that no longer exist.
    const TCardinalDynArray possessions =
        b.XiPossessionMessage->PossessionsDeLIndividu(n, GIA_Responsable);
    const TCardinalDynArray etiquettes =
        b.XiEtiquetteMessage->EtiquettesDeIndividu(n, GIA_Responsable);
    // A set, because the same relation can be reached from both sides. If relation 7 puts his
    // label 5 on his copy 3, both loops return 7, and it must be handed to the deletion once.
    TypeEnsembleCardinal relations;
    for (const uint32_t p : possessions) relations.Add(etiquetage.RelationsDeLaPossession(p));
    for (const uint32_t e : etiquettes) relations.Add(etiquetage.RelationsDeLEtiquette(e));
    // The relations go first, as they refer to both the copies and the labels deleted just after.
    etiquetage.Supprimer(relations.Items());
    b.XiPossessionMessage->Supprimer(possessions);
    b.XiEtiquetteMessage->Supprimer(etiquettes);
}

// Runs AElement over the array, with one outer transaction when the caller asked for all or
// nothing. With the other options the pointer stays empty and no outer transaction exists, so what
// each element validates on its own stands. APartiel is the result object that the run fills in.
TPtr<IResultat> TServiceResponsable::ParcourirEnTransaction(
    const std::function<void(uint32_t)> &AElement, std::span<const uint32_t> ATableau,
    TypeOptionOperationTableau AOption, const TPtr<IEditionResultatOperationTableau> &APartiel) {
    // Under OOT_AnnulerSiErreur the elements done before a failure go with it.
    TPtr<ITransactionBase> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction = BaseXi()->DebuterTransaction(true);
    TGardeTransaction garde(transaction);
    TPtr<IResultat> resultat =
        ParcourirTableau(AElement, ATableau, AOption, APartiel, BaseViVur()->XiResponsable);
    garde.Valider();
    return resultat;
}

TPtr<IResultat>
TServiceResponsable::SupprimerTableau(std::span<const uint32_t> ATableauResponsables,
                                      TypeOptionOperationTableau AOption) {
    // The array form repeats Supprimer for each number, so each guardian goes through the full
    // clean-up.
    return ParcourirEnTransaction([this](uint32_t ANumero) { Supprimer(ANumero); },
                                  ATableauResponsables, AOption,
                                  CreerResultatSuppressionTableauPartielle(false));
}

// A guardian qualifies when he has neither a pupil link nor a council convocation; one of either
// is enough to keep him. Ranks, accounts and messages play no part in the choice.
TPtr<IResultat>
TServiceResponsable::SupprimerSansConvocationEtSansEleve(TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    // The candidates are gathered completely before the first deletion, so the table is not
    // modified while its numbers are being walked through.
    TypeEnsembleCardinal isoles;
    for (const uint32_t n : Responsables().TousLesNumeros())
        if (b.XiRelationEleveResponsable->RelationsDeResponsable(n).isEmpty() &&
            b.XiConvocationConseil->ConvocationsDe(GCC_Responsable, n).isEmpty())
            isoles.Add(n);
    return SupprimerTableau(isoles.Items(), AOption);
}

// Removes the guardian's council convocations and his declared unavailabilities. Supprimer asks
// for all of them; with ALaisserDansAnciensConseils set, the record of his presence at past
// councils is preserved.
void TServiceResponsable::EnleverContraintesDelegue(uint32_t ANumeroResponsable,
                                                    bool ALaisserDansAnciensConseils) {
    TBaseViVur &b = *BaseViVur();
    Responsables().VerifierExistence(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    TCardinalDynArray convocations;
    // Taken once, so that all the councils are compared with the same moment even if the loop
    // crosses the start time of one of them.
    const TDateTime maintenant = Maintenant();
    for (const uint32_t c :
         b.XiConvocationConseil->ConvocationsDe(GCC_Responsable, ANumeroResponsable)) {
        // A council counts as past when its start is strictly earlier than now. For instance, at
        // 18:00 a council of 17:00 keeps its convocation and one of 18:00 or 19:00 loses it. With
        // the flag off, the date is not even looked up.
        if (ALaisserDansAnciensConseils &&
            b.RequetesConseils->DateHeureDuConseil(
                b.XiConvocationConseil->GetExistant(c).NumeroConseil, false) < maintenant)
            continue;
        convocations.append(c);
    }
    DonnerService<IServiceConvocationConseil>(b)->SupprimerTableau(convocations,
                                                                   OOT_AnnulerSiErreur);
    // The flag does not apply to unavailabilities: they all go, whether the councils are past or
    // to come.
    DonnerService<IServiceIndisponibiliteParticipantConseil>(b)->SupprimerTableau(
        b.XiIndisponibiliteParticipantConseil->IndisposDuParticipant(PC_Responsable,
                                                                     ANumeroResponsable),
        OOT_AnnulerSiErreur);
    garde.Valider();
}

// --- the credential service's call back ---

void TServiceResponsable::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroResponsable, TypeGenreAuthentifiant AGenreAuthentifiant) {
    // Gives the guardian's slot of this kind its starting value again, when its credential is
    // about to disappear. It changes the guardian row and creates the replacement, but leaves the
    // deletion of the old credential to the credential service.
    TBaseViVur &b = *BaseViVur();
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    // A guardian has no slot for the other kinds: a credential made for one would belong to
    // nobody, so none is made.
    const auto nouveau = [&] {
        // The credential being replaced still holds its login until the credential service
        // deletes it: the new one must not take that login.
        TypeAuthentifiant a = AuthentifiantInitial(AGenreAuthentifiant, r.Nom, r.Prenoms, 0);
        uint32_t cree = 0;
        DonnerService<IServiceAuthentifiant>(b)->Creer(a, cree);
        return cree;
    };
    // Two kinds receive a fresh credential and two are simply emptied, which matches
    // CompleterAuthentifiants: the Dizudo and ENT slots are filled for a new guardian, the CAS one
    // is not. Calling nouveau inside the cases keeps a credential from being created for kinds
    // that have no use for it.
    switch (AGenreAuthentifiant) {
    case GAut_Dizudo: r.NumeroAuthentifiant = nouveau(); break;
    case GAut_ENT: r.NumeroAuthentifiantENT = nouveau(); break;
    case GAut_CAS: r.NumeroAuthentifiantCAS = 0; break;
    case GAut_ImportENT: r.NumeroAuthentifiantImportENT = 0; break;
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    // Without this write the new credential would exist but the row would still name the old one.
    Responsables().Modifier(ANumeroResponsable, r);
    garde.Valider();
}

// --- the four credential emplacements ---

void TServiceResponsable::RemplacerAuthentifiant(uint32_t ANumeroResponsable,
                                                 uint32_t TypeResponsable::*ASlot,
                                                 TypeAuthentifiant &AAuthentifiant,
                                                 bool AActualiserDate) {
    // Shared by the four Modifier methods below; ASlot says which number of the row is concerned.
    // It opens no transaction, so the caller must hold one: the creation branch makes two writes
    // that have to stand or fall together.
    TBaseViVur &b = *BaseViVur();
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    const auto service = DonnerService<IServiceAuthentifiant>(b);
    // An empty or dangling slot gets a new credential, whose number Creer puts in r, and the row
    // must then be saved. An existing credential is modified under the same number, so the
    // guardian row needs no write; AActualiserDate matters in that case alone.
    if (!b.XiAuthentifiant->Existe(r.*ASlot)) {
        service->Creer(AAuthentifiant, r.*ASlot);
        Responsables().Modifier(ANumeroResponsable, r);
    } else {
        service->Modifier(r.*ASlot, AAuthentifiant, AActualiserDate);
    }
}

// Deletes the credential through its service and does not touch the row itself. Callers that go on
// to use the row must read it again afterwards; a guardian without a CAS credential passes through
// unchanged.
void TServiceResponsable::SupprimerAuthentifiantCAS(uint32_t ANumeroResponsable) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t cas = Responsables().GetExistant(ANumeroResponsable).NumeroAuthentifiantCAS;
    if (b.XiAuthentifiant->Existe(cas)) DonnerService<IServiceAuthentifiant>(b)->Supprimer(cas);
}

void TServiceResponsable::ModifierAuthentifiant(uint32_t ANumeroResponsable,
                                                TypeAuthentifiant &AAuthentifiant,
                                                bool AActualiserDate) {
    TGardeTransaction garde(OuvrirTransaction());
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiant,
                           AAuthentifiant, AActualiserDate);
    garde.Valider();
}

void TServiceResponsable::ModifierAuthentifiantENT(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant &AAuthentifiantENT,
                                                   bool AActualiserDate) {
    // Setting ENT credentials puts an end to the CAS one, as in ModifierLoginENT.
    TGardeTransaction garde(OuvrirTransaction());
    Responsables().VerifierExistence(ANumeroResponsable);
    // The deletion comes before RemplacerAuthentifiant, which reads the row afresh. A copy read
    // earlier and written back later could restore the number of the deleted CAS credential.
    SupprimerAuthentifiantCAS(ANumeroResponsable);
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantENT,
                           AAuthentifiantENT, AActualiserDate);
    garde.Valider();
}

void TServiceResponsable::ModifierAuthentifiantCAS(uint32_t ANumeroResponsable,
                                                   TypeAuthentifiant &AAuthentifiantCAS,
                                                   bool AActualiserDate) {
    // Unlike the ENT form, this one leaves the other credentials in place.
    TGardeTransaction garde(OuvrirTransaction());
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantCAS,
                           AAuthentifiantCAS, AActualiserDate);
    garde.Valider();
}

void TServiceResponsable::ModifierAuthentifiantImportENT(uint32_t ANumeroResponsable,
                                                         TypeAuthentifiant &AAuthentifiantImportENT,
                                                         bool AActualiserDate) {
    Responsables().VerifierExistence(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    // These three fields are imposed whatever the caller supplied, so that a credential stored in
    // this slot is of the imported kind, belongs to a guardian and counts its password as an
    // initial one. They are written into the caller's own record.
    AAuthentifiantImportENT.GenreConnexion = GConnex_Resp;
    AAuthentifiantImportENT.GenreAuthentifiant = GAut_ImportENT;
    AAuthentifiantImportENT.GenreModifMDP = TMMDP_Initialisation;
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantImportENT,
                           AAuthentifiantImportENT, AActualiserDate);
    garde.Valider();
}

void TServiceResponsable::AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) {
    const TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    // The guardian's own number is passed to the login query here, whereas creations pass 0. The
    // result then goes through ModifierAuthentifiant, so an existing credential is changed in
    // place and a missing one is created.
    TypeAuthentifiant a = AuthentifiantInitial(GAut_Dizudo, r.Nom, r.Prenoms, ANumeroResponsable);
    ModifierAuthentifiant(ANumeroResponsable, a, true);
    garde.Valider();
}

void TServiceResponsable::AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) {
    const TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    TypeAuthentifiant a = AuthentifiantInitial(GAut_ENT, r.Nom, r.Prenoms, ANumeroResponsable);
    // Goes through ModifierAuthentifiantENT, and so also removes the CAS credential.
    ModifierAuthentifiantENT(ANumeroResponsable, a, true);
    garde.Valider();
}

void TServiceResponsable::AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) {
    // For CAS the default is to have no credential: the slot goes to 0, as it does in
    // AffecterAuthentifiantInitialDeGenre. This method changes the guardian row and makes no call
    // to the credential service.
    VerifierArticleModifiable(&Responsables(), ANumeroResponsable);
    ModifierArticle(Responsables(), ANumeroResponsable,
                    [](TypeResponsable &R) { R.NumeroAuthentifiantCAS = 0; });
}

void TServiceResponsable::SupprimerAuthentifiantImportENT(uint32_t ANumeroResponsable) {
    const TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    // Nothing to remove is a success, not an error, so the array form can be run over guardians
    // who have no imported credential.
    if (r.NumeroAuthentifiantImportENT == 0) return;
    TGardeTransaction garde(OuvrirTransaction());
    // The slot is emptied before the credential is deleted, so that no row names it any more at
    // that moment. The number is still available from r, the copy taken before the change.
    ModifierArticle(Responsables(), ANumeroResponsable,
                    [](TypeResponsable &R) { R.NumeroAuthentifiantImportENT = 0; });
    if (BaseViVur()->XiAuthentifiant->Existe(r.NumeroAuthentifiantImportENT))
        DonnerService<IServiceAuthentifiant>(*BaseViVur())
            ->Supprimer(r.NumeroAuthentifiantImportENT);
    garde.Valider();
}

TPtr<IResultat>
TServiceResponsable::SupprimerAuthentifiantImportENTtableau(std::span<const uint32_t> ATableau,
                                                            TypeOptionOperationTableau AOption) {
    // With OOT_AnnulerSiErreur, one failure undoes the removals already made for the guardians
    // before it.
    return ParcourirEnTransaction(
        [this](uint32_t ANumero) { SupprimerAuthentifiantImportENT(ANumero); }, ATableau, AOption,
        CreerResultatModificationTableauPartielle(false));
}

TPtr<IResultat> TServiceResponsable::ModifierLogin(uint32_t ANumeroResponsable,
                                                   const TypeLoginChiffre &ALogin) {
    // Changes the login of an existing credential and creates none. A guardian without one gets an
    // EResultat exception carrying the modification-impossible result; a null return means that
    // the change was made.
    const uint32_t a = Responsables().GetExistant(ANumeroResponsable).NumeroAuthentifiant;
    TGardeTransaction garde(OuvrirTransaction());
    if (!BaseViVur()->XiAuthentifiant->Existe(a))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    DonnerService<IServiceAuthentifiant>(*BaseViVur())->ModifierLogin(a, ALogin);
    garde.Valider();
    return nullptr;
}

TPtr<IResultat> TServiceResponsable::ModifierLoginENT(uint32_t ANumeroResponsable,
                                                      const TypeLoginChiffre &ALoginENT) {
    const uint32_t a = Responsables().GetExistant(ANumeroResponsable).NumeroAuthentifiantENT;
    TGardeTransaction garde(OuvrirTransaction());
    if (!BaseViVur()->XiAuthentifiant->Existe(a))
        throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    // Placed after the existence test, so that a guardian without an ENT credential is refused
    // before his CAS one is touched.
    SupprimerAuthentifiantCAS(ANumeroResponsable);
    DonnerService<IServiceAuthentifiant>(*BaseViVur())->ModifierLogin(a, ALoginENT);
    garde.Valider();
    return nullptr;
}

TPtr<IResultat> TServiceResponsable::ModifierLoginCAS(uint32_t ANumeroResponsable,
                                                      const TypeLoginChiffre &ALoginCAS) {
    // Unlike the other two login setters, this one creates the credential if it is missing, since
    // guardians do not receive a CAS credential at creation.
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    const auto service = DonnerService<IServiceAuthentifiant>(*BaseViVur());
    if (!BaseViVur()->XiAuthentifiant->Existe(r.NumeroAuthentifiantCAS)) {
        // The new CAS credential is given the login with an empty password encoded by Create; its
        // number must then be saved in the guardian row, which the other branch does not need to
        // touch.
        TypeAuthentifiant a =
            PreparerAuthentifiant(GAut_CAS, ALoginCAS, TypeMotDePasseChiffre::Create(QString()));
        service->Creer(a, r.NumeroAuthentifiantCAS);
        Responsables().Modifier(ANumeroResponsable, r);
    } else {
        service->ModifierLogin(r.NumeroAuthentifiantCAS, ALoginCAS);
    }
    garde.Valider();
    return nullptr;
}

TPtr<IResultat> TServiceResponsable::ModifierMotDePasse(uint32_t ANumeroResponsable,
                                                        const TypeMotDePasseChiffre &AMotDePasse,
                                                        bool AMasquerMotDePasse) {
    const uint32_t a = Responsables().GetExistant(ANumeroResponsable).NumeroAuthentifiant;
    TGardeTransaction garde(OuvrirTransaction());
    // A guardian without a credential is passed over and the call still returns null, where
    // ModifierLogin would throw. Password and masking flag are written in the same transaction.
    if (BaseViVur()->XiAuthentifiant->Existe(a)) {
        const auto service = DonnerService<IServiceAuthentifiant>(*BaseViVur());
        service->ModifierMotDePasse(a, AMotDePasse);
        service->ModifierMasquerMotDePasse(a, AMasquerMotDePasse);
    }
    garde.Valider();
    return nullptr;
}

TPtr<IResultat>
TServiceResponsable::ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableau,
                                                   TypeModeCalculLogin AMode,
                                                   TypeOptionOperationTableau AOption) {
    // Each login is computed within the loop, just before it is saved, so the calculation for one
    // guardian runs after the logins of those before him have been written. Computing them all
    // beforehand would lose that.
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            TypeLoginChiffre login;
            BaseViVur()->RequetesAuthentifiantResponsable->CalculerLogin(login, ANumero, AMode,
                                                                         GAut_Dizudo);
            ModifierLogin(ANumero, login);
        },
        ATableau, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiResponsable);
}

TPtr<IResultat> TServiceResponsable::ModifierLoginENTTableau(std::span<const uint32_t> ATableau,
                                                             TypeOptionOperationTableau AOption) {
    // Same scheme for the ENT logins, with the random mode imposed. As it goes through
    // ModifierLoginENT, each guardian treated also loses his CAS credential.
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            TypeLoginChiffre login;
            BaseViVur()->RequetesAuthentifiantResponsable->CalculerLogin(login, ANumero,
                                                                         MCL_Aleatoire, GAut_ENT);
            ModifierLoginENT(ANumero, login);
        },
        ATableau, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiResponsable);
}

TPtr<IResultat>
TServiceResponsable::ModifierMotDePasseAleatoireTableau(std::span<const uint32_t> ATableau,
                                                        TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            // An unknown number fails here, before a password is drawn for it, and is counted as
            // the failure of that element.
            Responsables().VerifierExistence(ANumero);
            TypeMotDePasseChiffre motDePasse;
            BaseViVur()->RequetesAuthentifiantResponsable->MotDePasseParDefaut(motDePasse,
                                                                               GAut_Dizudo);
            // The masking flag is set to false along with the new password, whatever it was
            // before.
            ModifierMotDePasse(ANumero, motDePasse, false);
        },
        ATableau, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiResponsable);
}

// --- one field of the row ---

void TServiceResponsable::ChangerLigne(uint32_t ANumeroResponsable,
                                       const std::function<void(TypeResponsable &)> &AChanger) {
    // Common path for changes to the guardian row. The function receives the row by reference and
    // can refuse the change by throwing, which is how the setters below enforce their rules.
    ModifierArticle(Responsables(), ANumeroResponsable, AChanger);
}

void TServiceResponsable::ModifierNom(uint32_t ANumeroResponsable, const QString &ANom) {
    ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) {
        // The new name is put in the record before the check, because the check reads the identity
        // from that record.
        R.Nom = ANom;
        VerifierHomonymeSelonCoordonnees(R, 0);
        // If the birth name is ABC and the surname becomes ABC, the birth name is emptied: it is
        // stored only when it says something more than the surname.
        if (!R.Nom.isEmpty() && R.NomDeNaissance == R.Nom) R.NomDeNaissance.clear();
    });
}

void TServiceResponsable::ModifierNomDeNaissance(uint32_t ANumeroResponsable,
                                                 const QString &ANomDeNaissance) {
    // Outer spaces are removed first, so that they cannot hide an equality with the surname or be
    // stored.
    const QString nom = ANomDeNaissance.trimmed();
    ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) {
        // Here a birth name equal to the surname is refused, whereas ModifierNom and
        // ModifierSurModele clear it silently. An empty value passes and erases the birth name.
        if (!nom.isEmpty() && nom == R.Nom)
            throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
        R.NomDeNaissance = nom;
    });
}

void TServiceResponsable::ModifierPrenoms(uint32_t ANumeroResponsable, const QString &APrenoms) {
    ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) {
        R.Prenoms = APrenoms;
        VerifierHomonymeSelonCoordonnees(R, 0);
    });
}

void TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) {
    // Checked before the row is touched. Civility is also part of the identity compared for
    // homonyms, hence the second check inside the change.
    BaseViVur()->XiCivilite->VerifierExistence(ANumeroCivilite, true);
    ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) {
        R.NumeroCivilite = ANumeroCivilite;
        VerifierHomonymeSelonCoordonnees(R, 0);
    });
}

void TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable,
                                            uint32_t ANumeroSituation) {
    // The situation takes no part in the homonym search, so the existence of its number is the one
    // check made here.
    BaseViVur()->XiSituation->VerifierExistence(ANumeroSituation, true);
    ChangerLigne(ANumeroResponsable,
                 [&](TypeResponsable &R) { R.NumeroSituation = ANumeroSituation; });
}

void TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable,
                                             uint32_t ANumeroProfession) {
    BaseViVur()->XiProfession->VerifierExistence(ANumeroProfession, true);
    ChangerLigne(ANumeroResponsable,
                 [&](TypeResponsable &R) { R.NumeroProfession = ANumeroProfession; });
}

// The setters with no rule of their own; those marked VERIFIE check first that the row may
// change.
#define TAV_CHAMP_LIBRE(OPERATION, CHAMP, TYPE)                                                    \
    void TServiceResponsable::OPERATION(uint32_t ANumeroResponsable, TYPE AValeur) {               \
        ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) { R.CHAMP = AValeur; });          \
    }
// The check comes before ChangerLigne, so a row that may not change is refused before the
// assignment runs.
#define TAV_CHAMP_VERIFIE(OPERATION, CHAMP, TYPE)                                                  \
    void TServiceResponsable::OPERATION(uint32_t ANumeroResponsable, TYPE AValeur) {               \
        VerifierArticleModifiable(&Responsables(), ANumeroResponsable);                            \
        ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) { R.CHAMP = AValeur; });          \
    }
// Each line produces one setter: the method's name, the field it writes and the type of its value.
// The two macros differ only in the prior check, so the choice between them decides whether a
// locked row is refused at this level.
TAV_CHAMP_VERIFIE(ModifierDateNaissance, DateNaissance, const TDateTime &)
TAV_CHAMP_VERIFIE(ModifierNumeroInsee, NumeroInsee, const QString &)
TAV_CHAMP_LIBRE(ModifierIdPrv, IdPrv, uint32_t)
TAV_CHAMP_LIBRE(ModifierIdentSconet, IdentSconet, uint32_t)
TAV_CHAMP_VERIFIE(ModifierO365, NumeroO365, uint32_t)
TAV_CHAMP_LIBRE(ModifierNbEnfantsACharge, NbEnfantsACharge, uint32_t)
TAV_CHAMP_LIBRE(ModifierNbEnfantsSecondDegre, NbEnfantsSecondDegre, uint32_t)
TAV_CHAMP_LIBRE(ModifierNbEnfantsEtablissement, NbEnfantsEtablissement, uint32_t)
TAV_CHAMP_VERIFIE(ModifierDestinataireInfosGenerales, DestinataireInfosGenerales, bool)
TAV_CHAMP_VERIFIE(ModifierInterdictionReponseMessage, InterdictionReponseMessage, bool)
TAV_CHAMP_VERIFIE(ModifierEstMembreDuCA, EstMembreDuCA, bool)
#undef TAV_CHAMP_VERIFIE
#undef TAV_CHAMP_LIBRE

void TServiceResponsable::ModifierInfosImportSiecle(
    uint32_t ANumeroResponsable, const TDateTime &ADateImportSiecle,
    const TypeModificationsSiecleResponsable &AModificationsSiecle) {
    VerifierArticleModifiable(&Responsables(), ANumeroResponsable);
    ChangerLigne(ANumeroResponsable, [&](TypeResponsable &R) {
        // The changes of one import accumulate, and those of a new import replace the earlier
        // ones. If the row has date D with change A, then B received with date D gives A and B,
        // while B received with another date gives B alone.
        R.ModificationsSiecle = R.DateImportSiecle == ADateImportSiecle
                                    ? R.ModificationsSiecle + AModificationsSiecle
                                    : AModificationsSiecle;
        // Must stay after the comparison above; with the new date written first, the two would
        // always be equal and the changes of old imports would pile up.
        R.DateImportSiecle = ADateImportSiecle;
    });
}

// --- one field of the contact details ---

void TServiceResponsable::ChangerCoordonnees(
    uint32_t ANumeroResponsable, const std::function<void(uint32_t)> &AExistant,
    const std::function<void(TypeCoordonnees &)> &ANouveau) {
    // A guardian may have no contact-details row, so each caller supplies two ways of setting its
    // field: AExistant works on the number of a stored row, ANouveau on a blank record in memory.
    // One of the two is called, never both.
    TBaseViVur &b = *BaseViVur();
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    if (b.XiCoordonnees->Existe(r.NumeroCoordonnees)) {
        AExistant(r.NumeroCoordonnees);
    } else {
        TypeCoordonnees c = b.XiCoordonnees->Defaut();
        ANouveau(c);
        DonnerService<IServiceCoordonnees>(b)->CreerSurModele(c, r.NumeroCoordonnees);
        // The service has put the new row's number in r; without this write the details would
        // exist but the guardian would not point to them. The first branch keeps the same number
        // and has nothing to save here.
        Responsables().Modifier(ANumeroResponsable, r);
    }
    garde.Valider();
}

// The contact-details service's setter of the same field, or the field of a blank row.
#define TAV_COORDONNEE(OPERATION, CHAMP, SETTER, TYPE)                                             \
    void TServiceResponsable::OPERATION(uint32_t ANumeroResponsable, TYPE AValeur) {               \
        ChangerCoordonnees(                                                                        \
            ANumeroResponsable,                                                                    \
            [&](uint32_t C) {                                                                      \
                DonnerService<IServiceCoordonnees>(*BaseViVur())->SETTER(C, AValeur);              \
            },                                                                                     \
            [&](TypeCoordonnees &C) { C.CHAMP = AValeur; });                                       \
    }
// Each line gives the method, the field for a blank record, the service's setter for a stored row
// and the type. Field and setter must designate the same item, or the result would depend on
// whether the guardian already had contact details. Some names differ between the two sides:
// ModifierTelephoneBureau writes AutreTelephone.
TAV_COORDONNEE(ModifierAdresse2, Adresse2, ModifierAdresse2, const QString &)
TAV_COORDONNEE(ModifierAdresse3, Adresse3, ModifierAdresse3, const QString &)
TAV_COORDONNEE(ModifierAdresse4, Adresse4, ModifierAdresse4, const QString &)
TAV_COORDONNEE(ModifierCodePostal, CodePostal, ModifierCodePostal, const QString &)
TAV_COORDONNEE(ModifierVille, NumeroVille, ModifierNumeroVille, uint32_t)
TAV_COORDONNEE(ModifierProvince, NumeroProvince, ModifierNumeroProvince, uint32_t)
TAV_COORDONNEE(ModifierPays, NumeroPays, ModifierNumeroPays, uint32_t)
TAV_COORDONNEE(ModifierAdressePrivee, AdressePrivee, ModifierAdressePrivee, bool)
TAV_COORDONNEE(ModifierTelephoneFixe, TelephoneFixe, ModifierTelephoneFixe, const TypeTelephone &)
TAV_COORDONNEE(ModifierTelephoneBureau, AutreTelephone, ModifierAutreTelephone,
               const TypeTelephone &)
TAV_COORDONNEE(ModifierAutorisationEmail, EmailAutorise, ModifierEmailAutorise, bool)
TAV_COORDONNEE(ModifierAutorisationSMS, SMSAutorise, ModifierSMSAutorise, bool)
TAV_COORDONNEE(ModifierAutorisationCourrierPapier, CourrierPapierAutorise,
               ModifierCourrierPapierAutorise, bool)
#undef TAV_COORDONNEE

void TServiceResponsable::ModifierAdresse1(uint32_t ANumeroResponsable, const QString &AAdresse1) {
    // Kept out of the macro because the first address line is part of the identity used to find
    // homonyms. The check uses the new address with the stored name, leaves the guardian himself
    // out, and comes before any write.
    VerifierHomonyme(Responsables().GetExistant(ANumeroResponsable), AAdresse1, ANumeroResponsable);
    ChangerCoordonnees(
        ANumeroResponsable,
        [&](uint32_t C) {
            DonnerService<IServiceCoordonnees>(*BaseViVur())->ModifierAdresse1(C, AAdresse1);
        },
        [&](TypeCoordonnees &C) { C.Adresse1 = AAdresse1; });
}

void TServiceResponsable::ModifierEmail(uint32_t ANumeroResponsable, const QString &AEmail,
                                        bool ACorrDefautEmailAutorise) {
    TBaseViVur &b = *BaseViVur();
    const auto service = DonnerService<IServiceCoordonnees>(b);
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    if (b.XiCoordonnees->Existe(r.NumeroCoordonnees)) {
        service->ModifierEmail(r.NumeroCoordonnees, AEmail, true);
    } else {
        TypeCoordonnees c = b.XiCoordonnees->Defaut();
        // A blank row is created first because the service's e-mail setter works on a row number.
        // This is why ChangerCoordonnees, which fills the record in memory before creating it, is
        // not used here.
        service->CreerSurModele(c, r.NumeroCoordonnees);
        service->ModifierEmail(r.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
        Responsables().Modifier(ANumeroResponsable, r);
    }
    garde.Valider();
}

void TServiceResponsable::ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                                    const QString &ATelephonePortable) {
    TXiCoordonnees &coordonnees = *BaseViVur()->XiCoordonnees;
    ChangerCoordonnees(
        ANumeroResponsable,
        [&](uint32_t C) {
            // The telephone is one value made of a number and a dialling prefix. The stored value
            // is read and only its number replaced, so the prefix survives; ModifierIndicatif does
            // the reverse.
            TypeTelephone t = coordonnees.GetExistant(C).TelephonePortable;
            t.SetNumero(ATelephonePortable);
            DonnerService<IServiceCoordonnees>(*BaseViVur())->ModifierTelephonePortable(C, t);
        },
        [&](TypeCoordonnees &C) { C.TelephonePortable.SetNumero(ATelephonePortable); });
}

void TServiceResponsable::ModifierIndicatif(uint32_t ANumeroResponsable,
                                            const QString &AAIndicatif) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t c = Responsables().GetExistant(ANumeroResponsable).NumeroCoordonnees;
    // A prefix alone does not justify creating contact details: without a row the call ends
    // quietly, where the number setter would create one.
    if (!b.XiCoordonnees->Existe(c)) return;
    TGardeTransaction garde(OuvrirTransaction());
    TypeTelephone t = b.XiCoordonnees->GetExistant(c).TelephonePortable;
    t.SetIndicatif(AAIndicatif);
    DonnerService<IServiceCoordonnees>(b)->ModifierTelephonePortable(c, t);
    garde.Valider();
}

void TServiceResponsable::ModifierCoordonnees(uint32_t ANumeroResponsable,
                                              uint32_t ANumeroCoordonnees, bool AAvecSuppression) {
    VerifierArticleModifiable(&Responsables(), ANumeroResponsable);
    TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    TGardeTransaction garde(OuvrirTransaction());
    // The former number is kept aside because r is overwritten before the deletion needs it.
    const uint32_t ancien = r.NumeroCoordonnees;
    const auto service = DonnerService<IServiceCoordonnees>(*BaseViVur());
    // The refusal first; the former row goes once the guardian no longer names it, which the
    // table's reference check would otherwise refuse.
    service->FaireSurChangement(0, ANumeroCoordonnees, false);
    r.NumeroCoordonnees = ANumeroCoordonnees;
    Responsables().Modifier(ANumeroResponsable, r);
    // The former row goes only if the caller asked for it, if it is not the very row just
    // assigned, and if it exists. Giving a guardian the number he already has must not delete his
    // contact details.
    if (AAvecSuppression && ancien != ANumeroCoordonnees &&
        BaseViVur()->XiCoordonnees->Existe(ancien))
        service->Supprimer(ancien);
    garde.Valider();
}

// --- the array forms ---

TPtr<IResultat>
TServiceResponsable::ParcourirModification(const std::function<void(uint32_t)> &AElement,
                                           std::span<const uint32_t> ATableau,
                                           TypeOptionOperationTableau AOption) {
    // Opens no outer transaction, whatever the option; the option goes to ParcourirTableau as it
    // is. ParcourirEnTransaction is the counterpart for operations that have to be undone
    // together.
    return ParcourirTableau(AElement, ATableau, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiResponsable);
}

// Generates the array form of a setter under the same name followed by Tableau. It calls the
// one-guardian method for each number, so the checks of that method apply to each element.
#define TAV_TABLEAU(OPERATION, TYPE)                                                               \
    TPtr<IResultat> TServiceResponsable::OPERATION##Tableau(                                       \
        std::span<const uint32_t> ATableau, TYPE AValeur, TypeOptionOperationTableau AOption) {    \
        return ParcourirModification([&](uint32_t N) { OPERATION(N, AValeur); }, ATableau,         \
                                     AOption);                                                     \
    }
// Same form, but run through ParcourirEnTransaction: with OOT_AnnulerSiErreur a failure also
// undoes the elements already changed.
#define TAV_TABLEAU_TRANSACTIONNEL(OPERATION, TYPE)                                                \
    TPtr<IResultat> TServiceResponsable::OPERATION##Tableau(                                       \
        std::span<const uint32_t> ATableau, TYPE AValeur, TypeOptionOperationTableau AOption) {    \
        return ParcourirEnTransaction([&](uint32_t N) { OPERATION(N, AValeur); }, ATableau,        \
                                      AOption, CreerResultatModificationTableauPartielle(false));  \
    }
// The type given here must match the setter's parameter. The choice of macro decides what happens
// to earlier elements when a later one fails, so moving a line from one group to the other changes
// behaviour, not just layout.
TAV_TABLEAU(ModifierCivilite, uint32_t)
TAV_TABLEAU(ModifierSituation, uint32_t)
TAV_TABLEAU(ModifierProfession, uint32_t)
TAV_TABLEAU(ModifierVille, uint32_t)
TAV_TABLEAU(ModifierPays, uint32_t)
TAV_TABLEAU(ModifierIndicatif, const QString &)
TAV_TABLEAU(ModifierAutorisationEmail, bool)
TAV_TABLEAU(ModifierAutorisationSMS, bool)
TAV_TABLEAU(ModifierAutorisationCourrierPapier, bool)
TAV_TABLEAU(ModifierDestinataireInfosGenerales, bool)
TAV_TABLEAU_TRANSACTIONNEL(ModifierInterdictionReponseMessage, bool)
TAV_TABLEAU_TRANSACTIONNEL(ModifierEstMembreDuCA, bool)
#undef TAV_TABLEAU_TRANSACTIONNEL
#undef TAV_TABLEAU

TPtr<IResultat> TServiceResponsable::ModifierInfosImportSiecleTableau(
    std::span<const uint32_t> ATableau, const TDateTime &ADateImportSiecle,
    const TypeModificationsSiecleResponsable &AModificationsSiecle,
    TypeOptionOperationTableau AOption) {
    // The date is the same for the whole array, but each guardian compares it with his own last
    // import, so changes may accumulate for some and be replaced for others.
    return ParcourirEnTransaction(
        [&](uint32_t N) { ModifierInfosImportSiecle(N, ADateImportSiecle, AModificationsSiecle); },
        ATableau, AOption, CreerResultatModificationTableauPartielle(false));
}

// --- SMS recipients ---

void TServiceResponsable::ReinitialiserDestinatairesSMSParmi(
    const TypeEnsembleCardinal *ASelection) {
    // An empty selection would otherwise cut nothing and recompute the whole base.
    if (ASelection && ASelection->IsEmpty()) return;
    // Works in two stages: the links decide who should receive SMS, then the consent of the
    // selected guardians is rewritten in both directions, on and off. A null selection means the
    // whole base.
    TBaseViVur &b = *BaseViVur();
    const TXiRelationEleveResponsable &liens = *b.XiRelationEleveResponsable;
    const TXiResponsable &responsables = Responsables();
    TypeEnsembleCardinal retenus;
    // All the links are read even when a selection is given, because a selected guardian may
    // qualify through a pupil whom the caller did not mention.
    for (const uint32_t n : liens.TousLesNumeros()) {
        const TypeRelationEleveResponsable l = liens.GetExistant(n);
        // One qualifying link is enough, and a later one cannot take it away. With rank 1 for one
        // pupil and rank 3 for another, a guardian who has a mobile number is retained whichever
        // link is read first.
        if (retenus.Contains(l.NumeroResponsable)) continue;
        bool retenu = false;
        if (l.ResponsableLegal == 1) {
            retenu = responsables.AUnTelephonePortable(l.NumeroResponsable);
        } else if (l.ResponsableLegal == 2) {
            // Rank 2 qualifies with a mobile number if the pupil has no rank-1 guardian, or if the
            // two live at different addresses. With mobiles for both, guardians 10 and 11 of ranks
            // 1 and 2 are both retained at two addresses, and 10 alone at a shared one, as far as
            // this pupil is concerned. Other ranks leave retenu false.
            const uint32_t premier = liens.Responsable1DeEleve(l.NumeroEleve);
            retenu = responsables.AUnTelephonePortable(l.NumeroResponsable) &&
                     (premier == 0 || responsables.AdresseDifferente(premier, l.NumeroResponsable));
        }
        if (retenu) retenus.Add(l.NumeroResponsable);
    }
    // Guardians are divided over the whole table, not over the links, so one without any pupil
    // falls into sans and has his consent withdrawn.
    TCardinalDynArray avec, sans;
    for (const uint32_t r : responsables.TousLesNumeros()) {
        if (ASelection && !ASelection->Contains(r)) continue;
        (retenus.Contains(r) ? avec : sans).append(r);
    }
    // With OOT_ContinuerSiErreur, a guardian whose row cannot be changed does not stop the others.
    // An empty group is skipped.
    if (!avec.isEmpty()) ModifierAutorisationSMSTableau(avec, true, OOT_ContinuerSiErreur);
    if (!sans.isEmpty()) ModifierAutorisationSMSTableau(sans, false, OOT_ContinuerSiErreur);
}

void TServiceResponsable::ReinitialiserDestinatairesSMS() {
    // The null pointer stands for everyone; an empty set would stand for nobody.
    ReinitialiserDestinatairesSMSParmi(nullptr);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsables(
    std::span<const uint32_t> ATableauResponsables) {
    // The set removes duplicates and makes the membership test direct. It is a local object passed
    // by address, used only during the call.
    const TypeEnsembleCardinal selection(ATableauResponsables);
    ReinitialiserDestinatairesSMSParmi(&selection);
}

void TServiceResponsable::ReinitialiserDestinatairesSMSPourResponsablesDEleves(
    std::span<const uint32_t> ATableauEleves) {
    const TXiRelationEleveResponsable &liens = *BaseViVur()->XiRelationEleveResponsable;
    // Gathers the guardians of the listed pupils, each once even for several siblings. They are
    // then judged on all their links, so a guardian may stay a recipient thanks to a child who is
    // not in the list.
    TypeEnsembleCardinal selection;
    for (const uint32_t e : ATableauEleves) selection.Add(liens.ResponsablesDEleve(e));
    ReinitialiserDestinatairesSMSParmi(&selection);
}

// --- private identifier ---

void TServiceResponsable::ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable,
                                                     uint32_t &AIdPrvTrouve) {
    // The search and the reservation share one transaction, and a row that may not be changed is
    // refused before the search begins.
    TGardeTransaction garde(OuvrirTransaction());
    VerifierArticleModifiable(&Responsables(), ANumeroResponsable);
    const TypeResponsable r = Responsables().GetExistant(ANumeroResponsable);
    bool dejaAttribue = false;
    // AIdPrvTrouve receives what the query found, whether or not a reservation follows, and
    // dejaAttribue tells whether that identifier was already attributed.
    AIdPrvTrouve =
        BaseViVur()->RequetesSconet->IdPrvDeResponsable(ANumeroResponsable, dejaAttribue);
    if (!dejaAttribue && TRequetesSconet::EstIdPrvValide(AIdPrvTrouve)) {
        // The row stores the shifted form of the identifier, while the caller receives the form
        // returned by the query. The comparison is made between shifted values, and the write is
        // spared when the row already holds the right one.
        const uint32_t reserve = TRequetesSconet::IdPrvDecale(AIdPrvTrouve);
        if (reserve != r.IdPrv) ModifierIdPrv(ANumeroResponsable, reserve);
    }
    garde.Valider();
}
