/*
 * Changes the general settings of the base. Many operations hand one value to a setter of the
 * block that Bloc() returns; the later ones also close past cycles, pass defaults on to services,
 * or bring dependent records into line. Those that reach other records call their services inside
 * a transaction, so that the block and the records change together. A new minimum effective date
 * is checked first, then stored, and only then announced through the event hub.
 */
#include "services/parametres/ServiceParametresConfiguration.h"

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ServiceBase.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/etablissement/Bulletin.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/dates/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/ChaineRessource.h"

#include <cmath>
#include <memory>

// ModifierDateEffetMinimum loads this text as
// ServiceParametresConfiguration_RS_DateEffetHorsAnnee, a name joined from the first two
// arguments, so renaming either of them breaks that use.
TAV_RESSOURCE(ServiceParametresConfiguration, RS_DateEffetHorsAnnee,
              "Date d'effet minimum hors année scolaire")

void DeclarerRefusParametres() { EErreurDateEffetMinHorsAnneeScolaire::DeclarerMetaInfoClasse(); }

// The block is looked up at each call and dereferenced without a test, so the base must already
// hold its configuration block. The method is const but returns a modifiable block, which is why
// CyclesAClore can read it through here as well.
TParametresConfiguration &TServiceParametresConfiguration::Bloc() const {
    return *BaseViVur()->ParametresConfiguration;
}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AValeur) {
    Bloc().SetAfficherSequences(AValeur);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool AValeur) {
    Bloc().SetDisciplineProfesseurAffichee(AValeur);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const QString &AValeur) {
    Bloc().SetCommentaireBase(AValeur);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const QString &AValeur) {
    Bloc().SetFichierRacineHTML(AValeur);
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool AValeur) {
    Bloc().SetNomFichierDOS(AValeur);
}

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool AValeur) {
    Bloc().SetCompresserFichierDeNotes(AValeur);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(int32_t AValeur) {
    Bloc().SetTailleMaxDocJointEtablissement(AValeur);
}

// Sets the number outright, whereas IncrementerNumeroCourrier starts from the stored one.
void TServiceParametresConfiguration::ModifierNumeroCourrier(uint32_t AValeur) {
    Bloc().SetNumeroCourrier(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AValeur) {
    Bloc().SetGestionEntrepriseActive(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionIntendance(bool AValeur) {
    Bloc().SetGestionIntendance(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AValeur) {
    Bloc().SetGestionAppelsNonFaits(AValeur);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AValeur) {
    Bloc().SetVerrouillerCDTVises(AValeur);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTNonRempliVises(bool AValeur) {
    Bloc().SetVerrouillerCDTNonRempliVises(AValeur);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool AValeur) {
    Bloc().SetSemainesCalendaires(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AValeur) {
    Bloc().SetGestionB2I(AValeur);
}

void TServiceParametresConfiguration::ModifierModeCalculECTS(TypeModeCalculECTS AValeur) {
    Bloc().SetModeCalculECTS(AValeur);
}

void TServiceParametresConfiguration::ModifierCourrierToutArchiver(bool AValeur) {
    Bloc().SetCourrierToutArchiver(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionGAEVDansDorvane(bool AValeur) {
    Bloc().SetGestionGAEVDansDorvane(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionAffectationRessourcesDansTav(bool AValeur) {
    Bloc().SetGestionAffectationRessourcesDansTAV(AValeur);
}

void TServiceParametresConfiguration::ModifierOptionsMaquetteLivretScolaireStandard(
    const TypeOptionsMaquetteLivretScolaireStandard &AValeur) {
    Bloc().SetOptionsMaquetteLivretScolaireStandard(AValeur);
}

void TServiceParametresConfiguration::ModifierActivationMessagerie(bool AValeur) {
    Bloc().SetActivationMessagerie(AValeur);
}

void TServiceParametresConfiguration::ModifierDelaiPurge(int32_t AValeur) {
    Bloc().SetDelaiPurge(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionRovirozActive(bool AValeur) {
    Bloc().SetGestionRovirozActive(AValeur);
}

void TServiceParametresConfiguration::ModifierUniteCalculDureeStage(uint32_t AValeur) {
    Bloc().SetUniteCalculDureeStage(AValeur);
}

void TServiceParametresConfiguration::ModifierUtilisationVelmar(bool AValeur) {
    Bloc().SetUtilisationVelmar(AValeur);
}

void TServiceParametresConfiguration::ModifierGestionParcoursExcellence(bool AValeur) {
    Bloc().SetGestionParcoursExcellence(AValeur);
}

void TServiceParametresConfiguration::ModifierNePasPoserSubstitutSurCoursNormal(bool AValeur) {
    Bloc().SetNePasPoserSubstitutSurCoursNormal(AValeur);
}

void TServiceParametresConfiguration::ModifierDeplacerSubstitutsVerrouilles(bool AValeur) {
    Bloc().SetDeplacerSubstitutsVerrouilles(AValeur);
}

void TServiceParametresConfiguration::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresConfiguration>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageCycles(
    const TypeDomaine &AValeur) {
    // The given domain replaces the stored one, so this operation can also unlock cycles. A caller
    // that only wants to add must pass the union, as MAJCyclesCloturesSiClotureAutomatique does.
    Bloc().SetDomaineVerrouCycles(AValeur);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(
    bool AValeur, TypeGenreRepasEleve AGenreRepasEleve) {
    // The block's setter takes the kind of meal first and the value second, the reverse of this
    // method; the next two operations swap their arguments in the same way.
    Bloc().SetActivationGestionDemiPension(AGenreRepasEleve, AValeur);
}

void TServiceParametresConfiguration::ModifierGestionMenu(bool AValeur,
                                                          TypeGenreRepasEleve AGenreRepasEleve) {
    Bloc().SetGestionMenu(AGenreRepasEleve, AValeur);
}

void TServiceParametresConfiguration::ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre(
    double AValeur, TypeGenreRepasEleve AGenreRepasEleve) {
    Bloc().SetHeureLimitePriseEnCompteAbsenceDemiPension(AGenreRepasEleve, AValeur);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueCycles(bool AClotureAutomatique) {
    // The flag must be stored before the update, because CyclesAClore reads it from the block.
    // Turning it on thus locks past cycles at once; turning it off adds nothing and leaves the
    // cycles already locked as they are.
    Bloc().SetClotureAutomatiqueVerrouCycles(AClotureAutomatique);
    MAJCyclesCloturesSiClotureAutomatique();
}

// Works out the domain without writing anything. Cycles are numbered from 1, and an empty domain
// means there is nothing to close.
TypeDomaine TServiceParametresConfiguration::CyclesAClore(double ADate) const {
    TRequetesDatesCycles &dates = *BaseViVur()->RequetesDatesCycles;
    TypeDomaine r;
    if (!Bloc().GetClotureAutomatiqueVerrouCycles() || ADate < dates.DateDebutAnnee()) return r;
    const int32_t semaines = dates.NombreSemaines();
    // After the last day the whole year closes: 36 weeks give 1 to 36. With no week at all the
    // domain stays empty, since an interval from 1 to 0 would have no meaning.
    if (ADate > dates.DateFinAnnee()) {
        if (semaines > 0) r.AjouterIntervalle(1, uint32_t(semaines));
        return r;
    }
    bool dansAnnee = false;
    const int32_t courante = dates.SemaineDeDateDansAnnee(ADate, dansAnnee);
    // The current cycle stays open: in week 5 the result is 1 to 4, and in week 1 it is empty. The
    // test also keeps the subtraction from going below zero before the conversion to unsigned,
    // where -1 would become 4294967295.
    if (courante > 1) r.AjouterIntervalle(1, uint32_t(courante - 1));
    return r;
}

// If cycles 2 and 7 are locked and 1 to 4 are due, the stored domain becomes 1, 2, 3, 4 and 7.
// Cycle 7, locked by hand ahead of time, therefore survives the update.
void TServiceParametresConfiguration::MAJCyclesCloturesSiClotureAutomatique() {
    // The union only adds: no cycle is ever unlocked here.
    ModifierDomaineVerrouillageCycles(
        TypeDomaine(Bloc().GetDomaineVerrouCycles().Valeur | CyclesAClore(Maintenant()).Valeur));
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
    Bloc().SetNumeroCourrier(Bloc().GetNumeroCourrier() + 1);
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere,
    bool AAppreciationParSousService, bool AProfResponsable,
    bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService,
    bool AMatiereProfSurMemeLigne) {
    // The position in this array is the numeric value of TypeGenreServiceParDefaut used in the
    // loop: AAvecSousServices goes to value 0 and AMatiereProfSurMemeLigne to value 10. Reordering
    // the entries or the enumeration would silently store a setting under another kind.
    const bool valeurs[] = {AAvecSousServices,
                            AAvecMoyennesSousServices,
                            AAvecMoyenneMatiere,
                            AAppreciationParSousService,
                            AProfResponsable,
                            AAfficherProfServiceSansSousServices,
                            AAfficherProfServiceMonoEnseignant,
                            AToutProfSurLigneResponsable,
                            AProfSousMatiere,
                            AMatiereSousService,
                            AMatiereProfSurMemeLigne};
    TGardeTransaction transaction(*BaseXi());
    for (int g = 0; g < int(std::size(valeurs)); ++g)
        Bloc().SetParametresServiceParDefaut(TypeGenreServiceParDefaut(g), valeurs[g]);
    // Called once the loop has stored all the defaults, and before Valider, so that the services'
    // update belongs to the same transaction as the new defaults.
    DonnerService<IServiceService>(*BaseXi())->ModifierParametrageParDefautDesNonPersonnalises();
    transaction.Valider();
}

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
    // One transaction: a refused template leaves the flag and the templates before it as
    // they were.
    TGardeTransaction transaction(*BaseXi());
    Bloc().SetGestionECTS(AGestionECTS);
    // Only switching off touches the templates. Switching on again does not restore AfficherECTS
    // in those that lost it; each must be set again.
    if (!AGestionECTS) {
        TXiBulletin &bulletins = *BaseViVur()->XiBulletin;
        for (const uint32_t numero : bulletins.TousLesNumeros()) {
            // A template is a large record: kept off the stack.
            const auto bulletin = std::make_unique<TypeBulletin>();
            bulletins.LireExistant(numero, *bulletin);
            // A template that does not show ECTS is left alone, so the service is called only for
            // those that really change.
            if (!bulletin->AfficherECTS) continue;
            bulletin->AfficherECTS = false;
            DonnerService<IServiceBulletin>(*BaseXi())->Modifier(numero, *bulletin);
        }
    }
    transaction.Valider();
}

void TServiceParametresConfiguration::ModifierDateEffetMinimum(double ADate, bool ADateFixe) {
    // The special values must match exactly: -2 skips the range check, whereas -1.5 is treated as
    // an ordinary date and compared with the year's limits.
    const bool special = ADate == -1 || ADate == -2 || ADate == -3;
    TRequetesDatesCycles &dates = *BaseViVur()->RequetesDatesCycles;
    // The whole value is compared, time included; only the stored value is cut to its day.
    if (!special && (ADate < dates.DateDebutAnnee() || ADate > dates.DateFinAnnee()))
        throw EErreurDateEffetMinHorsAnneeScolaire(
            ChargerChaineRessourceTraduite(ServiceParametresConfiguration_RS_DateEffetHorsAnnee));
    // Truncation removes the time of day: 45200.75 is stored as 45200. The special values are
    // whole numbers, so they pass through unchanged. A refused date has already thrown, leaving
    // both settings untouched.
    Bloc().SetDateEffetMinimum(std::trunc(ADate));
    Bloc().SetDateEffetFixe(ADateFixe);
    TPtr<IGestionGlobaleEvenements> hub;
    // A missing hub or invoker manager is not an error: the date is already stored, and there is
    // simply nobody to tell.
    if (!TryGetExtension(hub) || !hub->GetGestionnaireInvocateurs()) return;
    const auto invocateur =
        GetInvocateur<INotifieurCSDateDEffet>(*hub->GetGestionnaireInvocateurs());
    // The notice goes out after both setters, so a subscriber that reads the block finds the new
    // date and the new fixed flag together.
    if (const auto notifieur = InterfaceInvocateur<INotifieurCSDateDEffet>(invocateur.get()))
        notifieur->ApresModificationDateDEffet();
}

void TServiceParametresConfiguration::ModifierOptionsMaquetteLivretScolaireOfficiel(
    const TypeOptionsMaquetteLivretScolaireOfficiel &AOptions) {
    TGardeTransaction transaction(*BaseXi());
    Bloc().SetOptionsMaquetteLivretScolaireOfficiel(AOptions);
    // Without this option, the correspondences of kind EnsAutres are deleted. Setting the option
    // again later does not bring them back.
    if (!AOptions.Contient(OMLSO_AvecAutresDisciplines)) {
        const TXiCorrespondanceLivretScolaire &correspondances =
            *BaseViVur()->XiCorrespondanceLivretScolaire;
        // The numbers are gathered first and deleted in one call after the loop, so the collection
        // is not altered while it is being walked.
        TCardinalDynArray autres;
        for (const uint32_t numero : correspondances.TousLesNumeros())
            if (correspondances.GetExistant(numero).GenreEnseignement == EnsAutres)
                autres.append(numero);
        // With nothing to delete, the correspondence service is not called and only the options
        // are written.
        if (!autres.isEmpty())
            DonnerService<IServiceCorrespondanceLivretScolaire>(*BaseXi())->SupprimerTableau(
                autres, OOT_AnnulerSiErreur);
    }
    transaction.Valider();
}
