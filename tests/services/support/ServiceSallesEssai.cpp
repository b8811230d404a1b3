/*
 * Runs room operations on a school base and produces refusals and results on demand, so that a
 * caller can watch what comes back through the proxies. DefinirProxies publishes three interfaces
 * and tells the described ones which values are room numbers or whole rooms. The write methods
 * change the rooms' table; the receiving ones append to lists on the service, which keep growing
 * from call to call. Refuser and Resultat pick by position in two fixed tables, so the order of
 * the entries is part of what callers rely on.
 */
#include "services/support/ServiceSallesEssai.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <functional>

namespace {

// The initialiser is positional: a field added or moved in TypeSalle shifts where these values
// land. Two rooms made here differ by ANom alone.
TypeSalle Salle(const QString &ANom) { return TypeSalle{0, ANom, 1, 30, 0, false, {}, 0}; }

using TLeveur = std::function<void(TBaseViVur &)>;

// The position in this list is the code Refuser takes: 0 raises EReferenceInvalide, 1 and 2 both
// raise EAmenagementDomaineFerie with different sets, and the last, 59, raises EExceptionDoublon.
// Inserting an entry in the middle shifts the later codes, so new ones belong at the end. The base
// is passed in because some exceptions are built from it or from its rooms' table.
const QList<TLeveur> &Leveurs() {
    static const QList<TLeveur> l = {
        [](TBaseViVur &B) {
            throw EReferenceInvalide(B.XiSalle, 12, QStringLiteral("accès cours"));
        },
        [](TBaseViVur &) {
            throw EAmenagementDomaineFerie::CreateAvecDomaine(
                {}, QStringLiteral("Impossible de remplacer sur jour férié"));
        },
        [](TBaseViVur &) {
            throw EAmenagementDomaineFerie::CreateAvecDomaine(
                TypeNumerosCycles{3, 5, 62},
                QStringLiteral("Impossible de remplacer sur jour férié"));
        },
        [](TBaseViVur &) {
            throw EPlacementCours(TypeObstaclesSuperposition{rasHorsGrille, rasJourFerie});
        },
        [](TBaseViVur &B) {
            // The literal 0x1E is binary 11110: bits 1 to 4 set, bit 0 clear. The next entry
            // passes a default TypePlaceEtDuree, so codes 4 and 5 cover a filled place and an
            // unfilled one.
            throw EErreurPoseSubstitutFairePlace(
                B, TypeObstaclesSuperposition{rasGenantsSimples, rasJourFerie},
                TypePlaceEtDuree::Create(7, 2, TypeGenrePeriode::SemaineQ, TypeDomaine(0x1Eu)), {});
        },
        [](TBaseViVur &B) {
            throw EErreurPoseConseilFairePlace(B, TypeObstaclesSuperposition{rasRessourceAbsente},
                                               TypePlaceEtDuree(), {});
        },
        [](TBaseViVur &) {
            throw EExceptionConfort(QStringLiteral("Le convoqué n'est pas dans le conseil"));
        },
        [](TBaseViVur &) { throw ENonImplementePourDllConv(QStringLiteral("Lecture via DLL")); },
        [](TBaseViVur &) {
            throw EErreurSuppressionMateriel(QStringLiteral("Suppression d'un matériel"));
        },
        [](TBaseViVur &) { throw EErreurSuppressionMatiereAvecNotes(QStringLiteral("matière")); },
        [](TBaseViVur &) { throw EArgumentInvalide(QStringLiteral("durée nulle")); },
        [](TBaseViVur &) { throw EEtapeRefusee(QStringLiteral("Problème application")); },
        [](TBaseViVur &) { throw EErreurAnormale(QStringLiteral("anormal")); },
        [](TBaseViVur &) { throw EGroupesNonRepartis(QStringLiteral("groupes")); },
        [](TBaseViVur &) { throw ERessourceRefuseeDansCours(QStringLiteral("refusée")); },
        [](TBaseViVur &) { throw EErreurSuppressionClasseAvecNotes(QStringLiteral("classe")); },
        [](TBaseViVur &) { throw EErreurPoseSubstitutHorsDomaineCours(); },
        [](TBaseViVur &) { throw EErreurPoseSubstitutSansRessource(); },
        [](TBaseViVur &) { throw EErreurPoseSubstitut(QStringLiteral("pose")); },
        [](TBaseViVur &) { throw EErreurVerrouCahierDeTexte(); },
        [](TBaseViVur &) { throw EGenreDepositaireInvalide(); },
        [](TBaseViVur &) { throw EErreurCumuleHistorique(); },
        [](TBaseViVur &) { throw EDateIncoherenteAvecParcours(); },
        [](TBaseViVur &) { throw EExceptionMauvaisParametreDateDeJourCycle(); },
        [](TBaseViVur &) { throw TExceptionCalendrierDifferent::CreateException(4, 9); },
        [](TBaseViVur &B) {
            // ClasseXi is set after construction, so the exception needs a name before it is
            // raised. It is thrown under its own type, so a handler for
            // EContenuArticleAvecRefInvalide sees the field.
            EContenuArticleAvecRefInvalide e(QStringLiteral("référence perdue"));
            e.ClasseXi = B.XiSalle->ClasseTable();
            throw e;
        },
        [](TBaseViVur &) { throw EOperationNonApplicable(QStringLiteral("non applicable")); },
        [](TBaseViVur &) { throw EDomaineRefusePourCours(QStringLiteral("domaine refusé")); },
        [](TBaseViVur &) { throw EDomaineVerrouilleSubstitut(QStringLiteral("verrouillé")); },
        [](TBaseViVur &) { throw ERefusAlignementCours(QStringLiteral("alignement"), 4); },
        [](TBaseViVur &) { throw EErreurClasseIncompatibleFiliere(QStringLiteral("filière")); },
        [](TBaseViVur &) { throw EErreurSuppressionGroupeAvecNotes(QStringLiteral("groupe")); },
        [](TBaseViVur &) { throw EErreurSuppressionGroupeNonAncien(QStringLiteral("récent")); },
        [](TBaseViVur &) { throw EErreurSuppressionPartiesAvecNotes(QStringLiteral("parties")); },
        [](TBaseViVur &) { throw EErreurSuppressionPartiesSystem(QStringLiteral("système")); },
        [](TBaseViVur &) {
            throw EErreurSuppressionPartitionAvecNotes(QStringLiteral("partition"));
        },
        [](TBaseViVur &) { throw EErreurSuppressionPersonnel(QStringLiteral("personnel")); },
        [](TBaseViVur &) { throw EErreurSuppressionProfesseurAvecNotes(QStringLiteral("prof")); },
        [](TBaseViVur &B) {
            throw EErreurPoseSubstitutGeneral(B, TypeObstaclesSuperposition{rasHorsGrille}, {});
        },
        [](TBaseViVur &B) {
            throw EErreurDeplacerSolidairementPoseSubstituts(
                B, TypeObstaclesSuperposition{rasJourFerie}, {});
        },
        [](TBaseViVur &) { throw EErreurDoublonQCMContenuCahierDeTexte(QStringLiteral("QCM")); },
        [](TBaseViVur &) {
            throw EErreurDonneesInsuffisantesQCMCahierDeTexte(QStringLiteral("données"));
        },
        [](TBaseViVur &) { throw EErreurCoursNonUtilisableCahierDeTexte(QStringLiteral("cours")); },
        [](TBaseViVur &) {
            throw EExceptionCreationIncidentImpossible(QStringLiteral("incident"));
        },
        [](TBaseViVur &) {
            throw EErreurDoublonObservationDefautDeCarnet(QStringLiteral("carnet"));
        },
        [](TBaseViVur &) { throw EErreurInvalideAppreciationBulletinCompetence(); },
        [](TBaseViVur &) { throw EErreurInvalideMaquetteBulletinCompetence(); },
        [](TBaseViVur &) { throw EErreurMaquetteAffectationBulletinCompetence(); },
        [](TBaseViVur &) { throw EErreurServiceCoursIncompatibleCahierDeTexte(); },
        [](TBaseViVur &) { throw EErreurInvalidCoefficientGeneral(); },
        [](TBaseViVur &) { throw EErreurPonderation1ereChaireInexistante(); },
        [](TBaseViVur &) { throw ETentativeCreationHistoriqueVerole(); },
        [](TBaseViVur &) { throw EPublicationParcoursSurPeriodeCloturee(); },
        [](TBaseViVur &) { throw ERessourceIncoherenteAvecParcours(); },
        [](TBaseViVur &) {
            throw EExceptionValeurObligatoire(QStringLiteral("obligatoire"), QStringLiteral("T1"));
        },
        [](TBaseViVur &) {
            throw EErreurModificationImpossible(QStringLiteral("modification"),
                                                QStringLiteral("T2"));
        },
        [](TBaseViVur &) {
            throw EErreurCreationImpossible(QStringLiteral("création"), QStringLiteral("T3"));
        },
        [](TBaseViVur &) {
            throw EErreurSuppressionImpossible(QStringLiteral("suppression"), QStringLiteral("T4"));
        },
        [](TBaseViVur &) { throw EExceptionDroitsInsuffisants(QStringLiteral("ignoré")); },
        [](TBaseViVur &) {
            throw EExceptionDoublon(QStringLiteral("doublon"), QStringLiteral("Titre"));
        },
    };
    return l;
}

using TFabrique = std::function<TPtr<IResultat>()>;

// The position is the code Resultat takes, from 0 to 20. The list keeps functions, not results, so
// a result is made at each call instead of being shared between callers. From 13 on, CommeResultat
// turns what the creators return into the TPtr<IResultat> that a TFabrique gives.
const QList<TFabrique> &Fabriques() {
    static const QList<TFabrique> l = {
        [] { return CreerResultat<TResultatBaseAnnulationTraitementAvecErreur>(); },
        [] { return CreerResultat<TResultatBaseAnnulationTraitementSansErreur>(); },
        [] { return CreerResultat<TResultatBaseDroitsInsuffisants>(); },
        [] { return CreerResultat<TResultatBaseSuppressionElementImpossible>(); },
        [] { return CreerResultat<TResultatBaseModificationElementImpossible>(); },
        [] { return CreerResultat<TResultatBaseModificationElementParDefautImpossible>(); },
        [] { return CreerResultat<TResultatLettreOriginaleInexistante>(); },
        [] { return CreerResultat<TResultatRepertoireLettresOriginalesInexistant>(); },
        [] { return CreerResultat<TResultatBaseLoginDejaUtilise>(); },
        [] { return CreerResultat<TResultatErreurFichierPhoto>(); },
        [] { return CreerResultat<TResultatBaseClassePrevNonConcerne1ereChaire>(); },
        [] { return CreerResultat<TResultatBaseMefNonConcerne1ereChaire>(); },
        [] { return CreerResultat<TResultatBaseContexteIncorrect>(); },
        [] { return CommeResultat(CreerResultatModificationTableauPartielle(true)); },
        [] { return CommeResultat(CreerResultatCreationConseilsTableauPartielle(false)); },
        [] { return CommeResultat(CreerResultatSuppressionTableauPartielle(false)); },
        [] { return CommeResultat(CreerResultatCreationTableauPartielle(true)); },
        [] {
            return CommeResultat(CreerResultatAJoutModifIndispoRencontreTableauPartielle(false));
        },
        [] { return CommeResultat(CreerResultatCreationTableauPartielleAPartirEleve(false)); },
        [] {
            return CommeResultat(CreerResultatEnleverAuParticipantConseilTableauPartielle(false));
        },
        [] {
            return CommeResultat(CreerResultatAjouterAuParticipantConseilTableauPartielle(false));
        },
    };
    return l;
}

} // namespace

// One past the highest code Refuser has an entry for: a loop from 0 to NombreRefus() - 1 raises
// each entry once, 60 as the list stands. The count follows the list when an entry is added.
int32_t TServiceSallesEssai::NombreRefus() { return int32_t(Leveurs().size()); }
int32_t TServiceSallesEssai::NombreResultats() { return int32_t(Fabriques().size()); }

void TServiceSallesEssai::DefinirProxies() {
    TXiClientServeur_ *salles = BaseViVur()->XiSalle;
    const auto info = InfoServiceInvocableAuto<IServiceSallesEssai>();
    // Parameters are found by the text of their names in the interface description, so renaming
    // ANumeros there without changing this string gives no compile error. The Elements suffix
    // binds the numbers inside the open array, not the array itself.
    info->GetMethodeDeNom(QStringLiteral("SupprimerSalles"))
        ->AffecterSerialisateurParametre(QStringLiteral("ANumeros.Elements"),
                                         Creer<TSerialisateurNumeroArticle>(salles));
    TInfoMethodeServiceInvocable *renvoyer = info->GetMethodeDeNom(QStringLiteral("Renvoyer"));
    renvoyer->AffecterSerialisateurParametre(QStringLiteral("ANumero"),
                                             Creer<TSerialisateurNumeroArticle>(salles));
    // Result stands for the value the method returns. Renvoyer is bound both ways, so its number
    // is treated as a room number going in and coming out.
    renvoyer->AffecterSerialisateurParametre(QStringLiteral("Result"),
                                             Creer<TSerialisateurNumeroArticle>(salles));
    info->GetMethodeDeNom(QStringLiteral("CreerDeuxModifierUne"))
        ->AffecterSerialisateurParametre(QStringLiteral("ASalle"),
                                         Creer<TSerialisateurNumeroArticle>(salles));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(Creer<TProxyServiceLocal>(IServiceLocalEssai::IID));
    const auto lignes = InfoServiceInvocableAuto<IServiceLignesEssai>();
    TInfoMethodeServiceInvocable *recevoir =
        lignes->GetMethodeDeNom(QStringLiteral("RecevoirSalle"));
    recevoir->AffecterSerialisateurParametre(QStringLiteral("ANumero"),
                                             Creer<TSerialisateurNumeroArticle>(salles));
    // ASalle is a whole record, so it takes the record serializer, while ANumero above takes the
    // number one; both work on the same rooms' table.
    recevoir->AffecterSerialisateurParametre(QStringLiteral("ASalle"),
                                             Creer<TSerialisateurParametreArticle>(salles));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(lignes, TypesClientsServicesMetier, false));
}

void TServiceSallesEssai::CreerDeuxModifierUne(uint32_t ASalle, bool ALever) {
    TXiSalle &salles = *BaseViVur()->XiSalle;
    TGardeTransaction transaction(*BaseXi());
    VerifierArticleModifiable(&salles, ASalle);
    salles.Creer(Salle(QStringLiteral("Nouvelle A")));
    salles.Creer(Salle(QStringLiteral("Nouvelle B")));
    TypeSalle s;
    // Modifier writes the whole record, so the room is read first and only Nom changes: "B12"
    // becomes "B12 renommée".
    salles.Lire(ASalle, s);
    s.Nom += QStringLiteral(" renommée");
    salles.Modifier(ASalle, s);
    // Raised after two creations and one modification but before Valider, so the transaction guard
    // goes out of scope unvalidated with three writes behind it.
    if (ALever) throw EOperationNonApplicable(QStringLiteral("refus après trois écritures"));
    transaction.Valider();
}

TPtr<IResultat> TServiceSallesEssai::SupprimerSalles(std::span<const uint32_t> ANumeros,
                                                     TypeOptionOperationTableau AOption) {
    TXiSalle &salles = *BaseViVur()->XiSalle;
    // The lambda gets the numbers to treat as ATableau, the whole array or a single element, so it
    // must not read ANumeros itself. A call that raises is counted too, since the counter moves
    // before the loop.
    return AppliquerSurTableau(
        [&](std::span<const uint32_t> ATableau) {
            ++AppelsSuppression;
            for (const uint32_t n : ATableau) {
                // Tested before the deletion check, so this refusal comes even for a room that
                // could be deleted. With NumeroRefuse at 7 and {5, 7, 9}, 5 is deleted, 7 raises
                // and 9 is not reached in that call. Left at its default 0, it refuses just the
                // number 0.
                if (n == NumeroRefuse)
                    throw EOperationNonApplicable(QStringLiteral("Salle %1 refusée").arg(n));
                // Checked one room at a time, right before its deletion, so the check sees the
                // table as the earlier deletions left it.
                VerifierArticleSupprimable(&salles, n);
                salles.Supprimer({n});
            }
        },
        ANumeros, AOption, &salles);
}

uint32_t TServiceSallesEssai::Renvoyer(uint32_t ANumero) {
    // Recorded before it is returned, so the number as the service saw it can be compared with the
    // one the caller gets back.
    NumerosRecus.append(ANumero);
    return ANumero;
}

uint32_t TServiceSallesEssai::RecevoirSalle(uint32_t ANumero, const TypeSalle &ASalle) {
    // The list keeps its own copy, so the room stays readable after the call that brought it.
    SallesRecues.append(ASalle);
    return ANumero;
}

// For a code outside the list, value() gives an empty function, and calling that raises
// std::bad_function_call rather than a refusal. Within the list this does not return, as each
// entry throws.
void TServiceSallesEssai::Refuser(int32_t ACode) { Leveurs().value(ACode)(*BaseViVur()); }

TPtr<IResultat> TServiceSallesEssai::Resultat(int32_t ACode) {
    // Both ends are tested because operator[] needs a valid index: -1 or 21 gives a null pointer,
    // 0 to 20 a result.
    return ACode < 0 || ACode >= Fabriques().size() ? TPtr<IResultat>() : Fabriques()[ACode]();
}
