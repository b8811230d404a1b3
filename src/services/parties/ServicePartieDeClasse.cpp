/*
 * Creates, edits and deletes class parts, keeping the rows that depend on them consistent. The
 * three creation methods fill an article and end in Inserer, which writes the row and, on request,
 * the links to the parts of the class's other partitions. The edits change the row in place, after
 * checks that depend on the field. Deletion runs the other way: it works out what may go, empties
 * the part of pupils and courses, removes the rows that name it, then the part, then a partition
 * left empty. FEnSuppression holds the parts being deleted, so that a deletion re-entered for one
 * of them does nothing.
 */
#include "services/parties/ServicePartieDeClasse.h"

#include "services/classes/ServicePartition.h"
#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/DetachementRessourceCours.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"
#include "services/suppression/SuppressionPartiesDeClasse.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServiceViolation.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/Eleve.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/Violation.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// These texts are loaded further down under keys built from both arguments, such as
// ServiceVuz_PartieDeClasse_RS_NomGAPEleve, so renaming either one means changing its uses too.
TAV_RESSOURCE(ServiceVuz_PartieDeClasse, RS_ValeurGenerationInvalide, "valeur génération invalide")
TAV_RESSOURCE(ServiceVuz_PartieDeClasse, RS_NomGAPEleve,
              "Le nom des parties \"élève\" n'est pas modifiable.")
TAV_RESSOURCE(ServiceVuz_PartieDeClasse, RS_EffectifGAPEleve,
              "L'effectif des parties \"élève\" n'est pas modifiable.")
TAV_RESSOURCE(ServiceVuz_PartieDeClasse, RS_SuppressionPartieSysteme,
              "Suppression d'une partie d'une partition non modifiable")
TAV_RESSOURCE(ServiceVuz_PartieDeClasse, RS_SuppressionPartieAvecNotes,
              "Suppression d'une partie de classe avec des notes, appréciations ou évaluations")

namespace {

using G = TypeGenreRessource;

// The genre decides what the value means: a subject number, a pupil number, a rank of 1 or 2, or
// nothing. With GAPMatiere, 12 is valid when subject 12 exists; with GAPFillesGarcons, 12 is
// refused and 2 accepted.
bool ValeurGenerationValide(const TBaseViVur &ABase, TypeGenreGenerationAutomatiquePartie AGenre,
                            uint32_t AValeur) {
    switch (AGenre) {
    case GAPMatiere: return AValeur != 0 && ABase.XiMatiere->Existe(AValeur);
    case GAPEleve: return AValeur != 0 && ABase.XiEleve->Existe(AValeur);
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons:
    case GAPDedoublementManuel: return AValeur == 1 || AValeur == 2;
    // Genres without a value of their own must carry 0, so a leftover number is refused rather
    // than stored. A genre added to the enumeration lands here until it gets its own case.
    default: return AValeur == 0;
    }
}

// Groups the GAEV and non-GAEV Dorvane genres. Inserer uses it to leave such parts unlinked,
// Supprimer to neutralise the genre before the pupils are removed.
bool EstDorvane(TypeGenreGenerationAutomatiquePartie AGenre) {
    return AGenre == GAPDorvaneNonGAEV || AGenre == GADorvaneGAEV;
}

} // namespace

void DeclarerRefusPartiesDeClasse() { EErreurModificationGAPEleve::DeclarerMetaInfoClasse(); }

// The methods and parameters are found by their text names, so a rename in the interface must be
// repeated in these strings. Each binding ties a number parameter to the table it refers to.
void TServicePartieDeClasse::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *parties = base.XiPartieDeClasse;
    const auto info = InfoServiceInvocableAuto<IServicePartieDeClasse>();
    // CreerSurModele receives a whole article instead of separate values, hence a serialiser built
    // on the table of parts.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("APartieDeClasse"),
                                         ::Creer<TSerialisateurParametreArticle>(parties));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer", "CreerParGenerationAuto"}, "ANumeroCree",
                       parties);
    LierNumerosArticle(*info,
                       {"ModifierNom", "ModifierEffectif", "ModifierHorsEnseignement",
                        "ModifierGenerationAutomatique", "ModifierGenerationAutomatiqueMatiere",
                        "ModifierDivisionGEP", "ModifierNomDivisionGEP", "Supprimer"},
                       "ANumeroPartieDeClasse", parties);
    // The path goes through ".Elements" because the numbers are the items of an array, not the
    // parameter itself.
    LierNumerosArticle(*info, {"ModifierEffectifTableau", "SupprimerTableau"},
                       "ATableauPartiesDeClasse.Elements", parties);
    LierNumerosArticle(*info, {"Creer", "CreerParGenerationAuto"}, "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer", "CreerParGenerationAuto"}, "ANumeroPartition",
                       base.XiPartition);
    LierNumerosArticle(*info, {"ModifierGenerationAutomatiqueMatiere"}, "ANumeroMatiere",
                       base.XiMatiere);
    LierNumerosArticle(*info, {"ModifierDivisionGEP"}, "ANumeroDivisionGEP", base.XiDivisionGEP);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    // The two verified interfaces get a local proxy, registered by identifier, without the method
    // description built above for the main interface.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServicePartieDeClasseVerifiee::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGenerationPartieVerifiee::IID));
}

// Common end of the three creations. AAvecLiens asks for links with the parts of the class's other
// partitions; AParGeneration picks which of two rules chooses those links. Returns the number of
// the new part.
uint32_t TServicePartieDeClasse::Inserer(const TypePartieDeClasse &APartie, bool AAvecLiens,
                                         bool AParGeneration) {
    TBaseViVur &base = *BaseViVur();
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    // The row, the colour and the links form one unit: Valider comes last, so an exception from a
    // link creation leaves before it.
    TGardeTransaction transaction(base);
    const uint32_t n = base.XiPartieDeClasse->Creer(APartie);
    // The count is taken after the insertion, so 1 means that the partition was empty until now.
    // That is when the class colour is refreshed; Supprimer does the same when a partition loses
    // its last part.
    if (parties.PartiesDeLaPartition(APartie.NumeroPartition).size() == 1)
        DonnerService<IServicePartition>(base)->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    if (AAvecLiens) {
        const bool gaev = base.XiPartition->EstGaev(APartie.NumeroPartition);
        const TPtr<IServiceRelationPartiesDeClasse> liens =
            DonnerService<IServiceRelationPartiesDeClasse>(base);
        // Parts of the new part's own partition are left out: links join parts of different
        // partitions of one class.
        for (const uint32_t q : parties.PartiesDeLaClasseHorsPartition(APartie.NumeroClasse,
                                                                       APartie.NumeroPartition)) {
            // One GAEV side is enough to make the link obligatory, whichever of the two parts it
            // is.
            const bool obligatoire = gaev || parties.EstDePartitionGaev(q);
            const TypeGenreGenerationAutomatiquePartie genreQ = parties.GetGenerationAutomatique(q);
            bool lier = true;
            // A generated part is linked with the others by default. For the genres tested here,
            // or when the other part is a pupil part, only obligatory links are made. Example: a
            // GAPPermanence part in a non-GAEV partition is linked with a part of a GAEV
            // partition, but not with one of an ordinary partition.
            if (AParGeneration) {
                const TypeGenreGenerationAutomatiquePartie genre = APartie.GenerationAutomatique;
                if (genre == GAPDorvaneNonGAEV || genre == GAPPermanence || genre == GAPEleve ||
                    genreQ == GAPEleve)
                    lier = obligatoire;
            } else if (!gaev && (EstDorvane(genreQ) || genreQ == GAPEleve)) {
                // For a part created by hand in a non-GAEV partition, Dorvane and pupil parts are
                // left unlinked. If the new part's partition is GAEV, this branch is not taken and
                // the link is made.
                lier = false;
            }
            if (!lier) continue;
            uint32_t cree = 0;
            // The number of the link row is required by the signature but has no use here.
            liens->Creer(n, q, obligatoire, true, cree);
        }
    }
    transaction.Valider();
    return n;
}

// Inserts the article with the caller's field values and creates no link, whatever its partition.
void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse &APartieDeClasse,
                                            uint32_t &ANumeroCree) {
    ANumeroCree = Inserer(APartieDeClasse, false, false);
}

// Fields without a parameter keep the table's defaults. The links are the caller's choice and
// follow the rule for parts created by hand.
void TServicePartieDeClasse::Creer(const QString &ANom, uint32_t ANumeroClasse,
                                   uint32_t ANumeroPartition, bool AOptionsCreerRelations,
                                   uint32_t &ANumeroCree) {
    TypePartieDeClasse p = BaseViVur()->XiPartieDeClasse->Defaut();
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.NumeroPartition = ANumeroPartition;
    ANumeroCree = Inserer(p, AOptionsCreerRelations, false);
}

// The genre and value are checked as a pair before anything is written, so a refusal leaves no row
// behind. Links are always requested, under the rule for generated parts.
void TServicePartieDeClasse::CreerParGenerationAuto(
    const QString &ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique, uint32_t AValeurGeneration,
    uint32_t &ANumeroCree) {
    if (!ValeurGenerationValide(*BaseViVur(), AGenreGenerationAutomatique, AValeurGeneration))
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceVuz_PartieDeClasse_RS_ValeurGenerationInvalide));
    TypePartieDeClasse p = BaseViVur()->XiPartieDeClasse->Defaut();
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.NumeroPartition = ANumeroPartition;
    p.GenerationAutomatique = AGenreGenerationAutomatique;
    p.ValeurGeneration = AValeurGeneration;
    ANumeroCree = Inserer(p, true, true);
}

// Raises for a part generated from a pupil, whose name and headcount are not editable. ANom only
// selects the message; the test is the same for both.
void TServicePartieDeClasse::VerifierPasPartieEleve(uint32_t APartie, bool ANom) {
    if (BaseViVur()->XiPartieDeClasse->EstGenereeParEleve(APartie))
        throw EErreurModificationGAPEleve(
            ChargerChaineRessourceTraduite(ANom ? ServiceVuz_PartieDeClasse_RS_NomGAPEleve
                                                : ServiceVuz_PartieDeClasse_RS_EffectifGAPEleve));
}

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const QString &ANom) {
    TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    // Both checks come before the write. A part that fails both is reported as not modifiable, not
    // as a pupil part.
    VerifierArticleModifiable(&parties, ANumeroPartieDeClasse);
    VerifierPasPartieEleve(ANumeroPartieDeClasse, true);
    ModifierArticle(parties, ANumeroPartieDeClasse, [&](TypePartieDeClasse &P) { P.Nom = ANom; });
}

void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
    TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    VerifierArticleModifiable(&parties, ANumeroPartieDeClasse);
    VerifierPasPartieEleve(ANumeroPartieDeClasse, false);
    ModifierArticle(parties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse &P) { P.Effectif = AEffectif; });
}

TPtr<IResultat>
TServicePartieDeClasse::ModifierEffectifTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                                uint32_t AEffectif,
                                                TypeOptionOperationTableau AOption) {
    // Each part goes through ModifierEffectif, so it meets the same checks as in a single edit.
    // AOption is handed to the traversal, which builds on the partial-modification result created
    // here.
    return ParcourirTableau(
        [&](uint32_t APartie) { ModifierEffectif(APartie, AEffectif); }, ATableauPartiesDeClasse,
        AOption, CreerResultatModificationTableauPartielle(false), BaseViVur()->XiPartieDeClasse);
}

// Unlike the name and the headcount, this flag can also be changed on a pupil part: the pupil-part
// check is not made.
void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse,
                                                      bool AHorsEnseignement) {
    TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    VerifierArticleModifiable(&parties, ANumeroPartieDeClasse);
    ModifierArticle(parties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse &P) { P.HorsEnseignement = AHorsEnseignement; });
}

void TServicePartieDeClasse::ModifierGenerationAutomatique(
    uint32_t ANumeroPartieDeClasse, TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
    uint32_t AValeurGeneration) {
    // These two genres are ignored without an error, and the row stays as it was. The subject
    // genre is set by ModifierGenerationAutomatiqueMatiere, which first checks that the subject
    // exists.
    if (AGenerationAutomatique == GAPMatiere || AGenerationAutomatique == GAPEleve) return;
    ModifierArticle(*BaseViVur()->XiPartieDeClasse, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse &P) {
                        // Genre and value are written together, since the value can only be read
                        // in the light of the genre.
                        P.GenerationAutomatique = AGenerationAutomatique;
                        P.ValeurGeneration = AValeurGeneration;
                    });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
    // Raises before the write when the subject does not exist, 0 included if no such row exists,
    // so the part cannot be left pointing at a missing subject.
    BaseViVur()->XiMatiere->VerifierExistence(ANumeroMatiere);
    ModifierArticle(*BaseViVur()->XiPartieDeClasse, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse &P) {
                        P.GenerationAutomatique = GAPMatiere;
                        P.ValeurGeneration = ANumeroMatiere;
                    });
}

// Attaches the part to a GEP division, or detaches it when the number is 0. The changes are
// gathered in a copy of the row and written once at the end.
void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                 uint32_t ANumeroDivisionGEP,
                                                 bool AUpdateNomDivisionGEP) {
    TBaseViVur &base = *BaseViVur();
    if (ANumeroDivisionGEP != 0) base.XiDivisionGEP->VerifierExistence(ANumeroDivisionGEP);
    TypePartieDeClasse p = base.XiPartieDeClasse->GetExistant(ANumeroPartieDeClasse);
    p.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP != 0) {
        const TypeDivisionGEP d = base.XiDivisionGEP->GetExistant(ANumeroDivisionGEP);
        // Without this option the part keeps its former division name, even though the number
        // changes.
        if (AUpdateNomDivisionGEP) p.NomDivisionGEP = d.Nom;
        // The division's headcount only fills a gap: the part must have 0 and no pupil relation.
        // With a division of 28, a part at 0 without pupils becomes 28, while a part at 25 stays
        // at 25.
        if (p.Effectif == 0 && base.XiRelationRessourceEleve
                                   ->RelationsDeRessource(ANumeroPartieDeClasse, G::PartieDivision)
                                   .isEmpty())
            p.Effectif = d.Effectif;
    } else if (AUpdateNomDivisionGEP) {
        // Detaching clears the name only on request; the headcount is kept in both cases.
        p.NomDivisionGEP.clear();
    }
    base.XiPartieDeClasse->Modifier(ANumeroPartieDeClasse, p);
}

// Changes the text alone; the division number set by ModifierDivisionGEP is untouched, so the two
// can differ.
void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                                    const QString &ANomDivisionGEP) {
    TXiPartieDeClasse &parties = *BaseViVur()->XiPartieDeClasse;
    VerifierArticleModifiable(&parties, ANumeroPartieDeClasse);
    ModifierArticle(parties, ANumeroPartieDeClasse,
                    [&](TypePartieDeClasse &P) { P.NomDivisionGEP = ANomDivisionGEP; });
}

// Detaches the part from normal, substitute and history courses in one call. Supprimer calls it
// with the cycle lock lifted and the cancellation updates suspended.
void TServicePartieDeClasse::RetirerDesCours(uint32_t APartie, std::span<const uint32_t> ANormaux,
                                             std::span<const uint32_t> ASubstituts,
                                             std::span<const uint32_t> AHistoriques) {
    DetacherRessourceDesCours(*BaseViVur(), G::PartieDivision, APartie, ANormaux, ASubstituts,
                              AHistoriques, {cAussiDomaineCloture}, {});
}

// Short form: passes default-constructed sets, so the caller names no blocking data and no course
// status to force.
void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse) {
    Supprimer(ANumeroPartieDeClasse, TypesDonneesSuppressionRessources(), TypeEnsembleStatut());
}

// The order matters: checks first, then pupils, courses, dependent rows, the part itself and
// finally its partition. Data computed before the first write drives the later steps.
void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse,
                                       TypesDonneesSuppressionRessources ADonneesBloquantes,
                                       TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t p = ANumeroPartieDeClasse;
    // A step below can come back to the part being deleted. The nested call returns quietly and
    // leaves the outer one to finish.
    if (FEnSuppression.contains(p)) return;
    VerifierArticleSupprimable(base.XiPartieDeClasse, p);
    // This copy outlives the row: its partition and class numbers are needed after the part has
    // been deleted.
    TypePartieDeClasse partie = base.XiPartieDeClasse->GetExistant(p);

    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    const uint32_t un[] = {p};
    // Sorts the part into deletable or refused and fills the courses affected, by kind. The same
    // data gives the reason for a refusal below.
    DonneesSuppressionParties(supprimables, base, un, false, AForcerSuppressionCoursDeStatut,
                              ADonneesBloquantes, DonneesIgnoreesPourBloquantes(ADonneesBloquantes),
                              refuses, donnees);
    // A part listed among the fixed ones gets the system-partition error; any other refusal is
    // reported with the message about marks, comments or assessments.
    if (!supprimables.Contains(p)) {
        if (donnees[DBSC_PartiesFixes].Contains(p))
            throw EErreurSuppressionPartiesSystem(ChargerChaineRessourceTraduite(
                ServiceVuz_PartieDeClasse_RS_SuppressionPartieSysteme));
        throw EErreurSuppressionPartiesAvecNotes(ChargerChaineRessourceTraduite(
            ServiceVuz_PartieDeClasse_RS_SuppressionPartieAvecNotes));
    }
    // The three course lists are taken now, while pupils and courses are still attached to the
    // part.
    const TCardinalDynArray normaux = donnees[DBSC_CoursNormalASupprimer].Items();
    const TCardinalDynArray substituts = donnees[DBSC_SubstitutASupprimer].Items();
    const TCardinalDynArray historiques = donnees[DBSC_HistoriqueASupprimer].Items();

    // Marked only once the checks have passed, so a refusal leaves nothing to undo in the set.
    FEnSuppression.insert(p);
    // Unmarks the part on return and on exception alike; otherwise later deletions of that number
    // by this object would return without doing anything. Being declared before the transaction
    // guard, it is destroyed after it, so the part is still marked while the transaction ends.
    struct TSortie {
        std::set<uint32_t> &E;
        uint32_t P;
        ~TSortie() { E.erase(P); }
    } sortie{FEnSuppression, p};

    TGardeTransaction transaction(base);
    if (EstDorvane(partie.GenerationAutomatique)) {
        // The pupils' removal deletes an emptied Dorvane part: this one no longer counts as one.
        partie.GenerationAutomatique = GAPAucun;
        base.XiPartieDeClasse->Modifier(p, partie);
    }
    // The range from 0.0 to DateInfinie takes in past and future pupils as well as the present
    // ones.
    const TCardinalDynArray eleves = base.XiRelationRessourceEleve->ElevesDeRessourceEntreDates(
        p, G::PartieDivision, 0.0, DateInfinie);
    if (!eleves.isEmpty()) {
        const TPtr<IServiceGestionRessourcesDeleve> ressources =
            DonnerService<IServiceGestionRessourcesDeleve>(base);
        for (const uint32_t e : eleves)
            ressources->EnleverLEleveDeLaPartieEntreLesDates(
                e, p, 0.0, DateInfinie,
                {OCRE_ForcerSuppressionNotes, OCRE_ForcerModificationGAPEleve});
    }
    {
        const TPtr<IServiceParametresConfiguration> configuration =
            DonnerService<IServiceParametresConfiguration>(base);
        const TPtr<IServiceSubstitut> substitution = DonnerService<IServiceSubstitut>(base);
        // The locked cycles are saved by value before being replaced with an empty domain;
        // restoring them depends on this copy.
        const TypeDomaine verrous(base.ParametresConfiguration->GetDomaineVerrouCycles().Valeur);
        configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
        substitution->VerrouillerMajAnnulationsPourFairePlace();
        // Both come back also when the removal from the courses raises.
        struct TRestitution {
            const TPtr<IServiceParametresConfiguration> &C;
            const TPtr<IServiceSubstitut> &S;
            TypeDomaine V;
            // Exceptions are swallowed because this destructor may run while another one is
            // propagating, and a second exception leaving it would end the program.
            ~TRestitution() {
                try {
                    S->DeverrouillerMajAnnulationsPourFairePlace();
                    C->ModifierDomaineVerrouillageCycles(V);
                } catch (...) {}
            }
        } restitution{configuration, substitution, verrous};
        // The enclosing block ends right after this call, so the lock and the updates are restored
        // before the remaining deletions and before the transaction is validated.
        RetirerDesCours(p, normaux, substituts, historiques);
    }
    // The homework book is asked only when a detached entry names the part, as the course
    // services ask it: a base without one still deletes a part that none names.
    if (!base.XiRelationDetachementCDTRessource->NumerosDeRessource(p, G::PartieDivision).isEmpty())
        DonnerService<IServiceCahierDeTexte>(base)->MAJDetachementSurSuppressionRessource(
            G::PartieDivision, p);
    // The links go before the part they name. OOT_AnnulerSiErreur asks for all or nothing, since a
    // remaining link would refer to a deleted part.
    const TCardinalDynArray liens = base.XiRelationPartiesDeClasse->RelationsDePartie(p);
    if (!liens.isEmpty())
        DonnerService<IServiceRelationPartiesDeClasse>(base)->SupprimerTableau(liens,
                                                                               OOT_AnnulerSiErreur);
    const TCardinalDynArray violations =
        base.XiViolation->ViolationsDeRessource(p, G::PartieDivision);
    // The service is requested only when there is something to delete, so a part without
    // violations does not depend on it; the source identifiers below follow the same pattern.
    if (!violations.isEmpty()) {
        const TPtr<IServiceViolation> service = DonnerService<IServiceViolation>(base);
        for (const uint32_t v : violations) service->Supprimer(v);
    }
    // No service writes these rows yet: they go with the part through their tables.
    base.XiAbsenceRessource->Supprimer(
        base.XiAbsenceRessource->AbsencesDeRessourceParDebut(p, G::PartieDivision));
    base.XiRelationPersonnelRessource->Supprimer(
        base.XiRelationPersonnelRessource->RelationsDeRessource(p, G::PartieDivision));
    base.XiComposanteEntiteSync->Supprimer(
        base.XiComposanteEntiteSync->ComposantesDeObjetMetier(p, OM_PartieDivision));
    const TCardinalDynArray identifiants =
        base.XiIdSourceIdentifiant->IdentifiantsDeRessource(p, RP_Partie);
    if (!identifiants.isEmpty()) {
        const TPtr<IServiceIdSourceIdentifiant> service =
            DonnerService<IServiceIdSourceIdentifiant>(base);
        for (const uint32_t i : identifiants) service->Supprimer(i);
    }
    // The row goes once the rows that refer to it have been dealt with.
    base.XiPartieDeClasse->Supprimer({p});
    // A partition does not outlive its last part. With parts 7 and 8, deleting 7 leaves the
    // partition; deleting 8 then removes it too. A part without a partition, or whose partition is
    // already gone, skips this step.
    if (partie.NumeroPartition != 0 && base.XiPartition->Existe(partie.NumeroPartition) &&
        base.XiPartieDeClasse->PartiesDeLaPartition(partie.NumeroPartition).isEmpty()) {
        const TPtr<IServicePartition> partitions = DonnerService<IServicePartition>(base);
        partitions->MettreAJourCouleurDeClasse(partie.NumeroClasse);
        // The caller's blocking data and forced statuses are passed on, so the partition is
        // deleted under the same conditions as the part.
        partitions->Supprimer(partie.NumeroPartition, ADonneesBloquantes,
                              AForcerSuppressionCoursDeStatut);
    }
    transaction.Valider();
}

TPtr<IResultat>
TServicePartieDeClasse::SupprimerTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                         TypesDonneesSuppressionRessources ADonneesBloquantes,
                                         TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                         TypeOptionOperationTableau AOption) {
    // Cancellation updates are suspended around the whole table, on top of the suspension that
    // Supprimer takes for each part's courses; the two therefore nest.
    const TPtr<IServiceSubstitut> substitution = DonnerService<IServiceSubstitut>(*BaseViVur());
    substitution->VerrouillerMajAnnulationsPourFairePlace();
    // Ends the suspension after the traversal has produced its result, or when it raises. As in
    // Supprimer, nothing may escape from the destructor.
    struct TDeverrou {
        const TPtr<IServiceSubstitut> &S;
        ~TDeverrou() {
            try {
                S->DeverrouillerMajAnnulationsPourFairePlace();
            } catch (...) {}
        }
    } deverrou{substitution};
    return ParcourirTableau(
        [&](uint32_t APartie) {
            // Each part is deleted in a transaction guard of its own, with the same options. A
            // partition disappears during the traversal if the table takes its last part.
            Supprimer(APartie, ADonneesBloquantes, AForcerSuppressionCoursDeStatut);
        },
        ATableauPartiesDeClasse, AOption, CreerResultatSuppressionTableauPartielle(false),
        BaseViVur()->XiPartieDeClasse);
}
