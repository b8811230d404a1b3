/*
 * Distributes the courses that ask for a room group among the group's members once the user
 * agrees, then repairs the clusters the first pass hands back. ChercherSolution configures a
 * distributor, lets Confirmer obtain the go-ahead, runs the distribution and gives each returned
 * cluster to ResoudreEchecEnDouce, which takes rooms back from some relations or cuts courses by
 * calendar period. Each remedy works in its own transaction level, and its outcome is accumulated
 * in a TypeDetailSolution. A cut blocks course compaction until the destructor lifts the block and
 * compacts, so the base must outlive this object.
 */
#include "calc/salles/RepartitionSalles.h"

#include "calc/contrats/ConfirmationAvecChoix.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/salles/RepartiteurSalles.h"
#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/objets/Progression.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "data/transactions/TransactionBase.h"
#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

// The %s of the four questions takes the group's name. The %s of the two change notices takes
// either nothing or a space followed by RS_SurLaPeriodeActive, which is why no space precedes it
// in those texts.
TAV_RESSOURCE(RepartitionSalles, RS_ConfirmerExtraitsAnnee,
              "Confirmez-vous la répartition des cours extraits du groupe de salles %s ?")
TAV_RESSOURCE(RepartitionSalles, RS_ConfirmerTousAnnee,
              "Confirmez-vous la répartition de tous les cours du groupe de salles %s ?")
TAV_RESSOURCE(RepartitionSalles, RS_ConfirmerExtraitsPeriode,
              "Confirmez-vous la répartition des cours extraits du groupe de salles %s sur la "
              "période active ?")
TAV_RESSOURCE(RepartitionSalles, RS_ConfirmerTousPeriode,
              "Confirmez-vous la répartition de tous les cours du groupe de salles %s sur la "
              "période active ?")
TAV_RESSOURCE(RepartitionSalles, RS_ModificationsSemaine,
              "Certaines modifications de l'emploi du temps à la semaine vont être supprimées%s.")
TAV_RESSOURCE(RepartitionSalles, RS_ModificationsCycle,
              "Certaines modifications de l'emploi du temps par cycle vont être supprimées%s.")
TAV_RESSOURCE(RepartitionSalles, RS_SurLaPeriodeActive, "sur la période active")
TAV_RESSOURCE(RepartitionSalles, RS_ConseilTousLesCours,
              "Au vu de l'utilisation des groupes de salles, afin de garantir une répartition "
              "optimale, nous vous conseillons d'agir sur tous les cours et non uniquement sur "
              "les cours extraits")
TAV_RESSOURCE(RepartitionSalles, RS_Attention, "Attention")
TAV_RESSOURCE(RepartitionSalles, RS_RepartitionDejaEffectuee,
              "Une répartition a déjà été effectuée")
TAV_RESSOURCE(RepartitionSalles, RS_ConserverAffectations,
              "En conservant les affectations de la précédente répartition si possible")
TAV_RESSOURCE(RepartitionSalles, RS_IgnorerAffectations,
              "En ignorant les affectations de la précédente répartition")
TAV_RESSOURCE(RepartitionSalles, RS_Recompactage, "Recompactage en cours...")
TAV_RESSOURCE(RepartitionSalles, RS_RechercheReaffectations,
              "Recherche des réaffectations minimales...")
TAV_RESSOURCE(RepartitionSalles, RS_Interruption, "*** interruption ***")
TAV_RESSOURCE(RepartitionSalles, RS_FractionnementEnCours, "Fractionnement en cours...")
TAV_RESSOURCE(RepartitionSalles, RS_SalleDOrigine, "salle d'origine : %s")
TAV_RESSOURCE(RepartitionSalles, RS_Diverses, "diverses")

namespace {

// Key in the logger registry: Tracer looks the logger up under it for each line, and the
// destructor removes that entry.
const QString cNomLoggerRepartiteur = QStringLiteral("répartiteur");

QString TexteRepartition(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}

QString JoindreNumeros(const TypeListeCardinal &ANumeros) {
    QStringList l;
    for (uint32_t n : ANumeros) l.append(QString::number(n));
    return l.join(QStringLiteral(", "));
}

// An unknown room number gives an empty name instead of a failed lookup.
QString NomDeSalle(const TBaseViVur &ABase, uint32_t ASalle) {
    return ABase.XiSalle->Existe(ASalle) ? ABase.XiSalle->GetExistant(ASalle).Nom : QString();
}

// Rolls the level back unless it was validated, whatever leaves the scope.
class TGardeNiveauRemede {
public:
    // Takes over an already opened level; the pointer must not be null if Valider or Annuler is
    // going to be called, as they use it unchecked.
    explicit TGardeNiveauRemede(TPtr<ITransactionBase> ATransaction)
        : FT(std::move(ATransaction)) {}
    // The EstOuverte test keeps a level already closed by Valider or Annuler from being rolled
    // back a second time.
    ~TGardeNiveauRemede() {
        if (FT && FT->EstOuverte()) FT->Rollback();
    }
    TGardeNiveauRemede(const TGardeNiveauRemede &) = delete;
    TGardeNiveauRemede &operator=(const TGardeNiveauRemede &) = delete;
    void Valider() { FT->Commit(); }
    void Annuler() { FT->Rollback(); }

private:
    TPtr<ITransactionBase> FT;
};

// A course that failed placement or is still to be placed holds no position, so it has no room to
// give back.
bool EstCoursEnPlace(const TypeCours &ACours) {
    return ACours.Etat != EnEchec && ACours.Etat != APoser;
}

} // namespace

// --- TypeSignature, TypeDetailSolution ---

TypeSignature TypeSignature::Create(const TBaseViVur &ABase, uint32_t ACours,
                                    TypeDomaine ADomaine) {
    // The signature is the part of the course's potential weeks inside the domain, plus the number
    // of its room relations there. A course of weeks 1 to 20 seen over weeks 11 to 30 gives weeks
    // 11 to 20.
    TypeSignature s;
    s.Domaine = ABase.XiCours->GetExistant(ACours).DomainePotentiel * ADomaine;
    s.NbRcrsSalles =
        int32_t(ABase.XiRelationCoursRessource
                    ->RelationsDuCoursDeGenreSurDomaine(ACours, TypeGenreRessource::Salle, ADomaine)
                    .size());
    return s;
}

// Split courses and their signatures must be merged together, because VerifierSignatures later
// prunes the first with the help of the second.
void TypeDetailSolution::Cumuler(const TypeDetailSolution &AAutre) {
    Reaffectations.append(AAutre.Reaffectations);
    CoursFractionnes.Add(AAutre.CoursFractionnes);
    RcrsEnEchec.Append(AAutre.RcrsEnEchec);
    SignaturesAvantFractionnement.Concat(AAutre.SignaturesAvantFractionnement);
}

// Signatures do not count: they only qualify split courses, so details holding nothing else are
// empty.
bool TypeDetailSolution::EstVide() const {
    return Reaffectations.isEmpty() && CoursFractionnes.IsEmpty() && RcrsEnEchec.Count() == 0;
}

// Drops from CoursFractionnes the courses that look the same as before the cut. ADomaine must be
// the domain the signatures were taken on, otherwise different weeks are compared.
void TypeDetailSolution::VerifierSignatures(const TBaseViVur &ABase, TypeDomaine ADomaine) {
    // Signatures are keyed by Ident, so the current course number has to be found again. If
    // several courses carry the same Ident, the last one enumerated wins, since insert replaces
    // the earlier value.
    QHash<uint32_t, uint32_t> numeros;
    for (uint32_t n : ABase.XiCours->TousLesNumeros())
        numeros.insert(ABase.XiCours->GetExistant(n).Ident, n);
    for (const auto &paire : SignaturesAvantFractionnement) {
        const auto it = numeros.constFind(paire.Cle);
        // With no course left under this Ident there is nothing to compare, and CoursFractionnes
        // is left as it is.
        if (it == numeros.constEnd()) continue;
        // A course that had weeks 1 to 40 and one room relation, and has them again now, is no
        // longer reported as split. If it now covers weeks 1 to 20, the signatures differ and it
        // stays listed.
        if (TypeSignature::Create(ABase, it.value(), ADomaine) == paire.Valeur)
            CoursFractionnes.Remove(it.value());
    }
}

// --- TGuiRepartitionSalles ---

TGuiRepartitionSalles::TGuiRepartitionSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                             IProgressable *AProgress,
                                             IConfirmationAvecChoix *AConfirmation,
                                             TypeModeExclusif AModeExclusif)
    : FBase(&ABase), FDateEffet(ADateEffet), FProgress(AProgress), FConfirmation(AConfirmation),
      FModeExclusif(AModeExclusif ? std::move(AModeExclusif)
                                  : TypeModeExclusif(ChangeModeExclusif)) {}

TGuiRepartitionSalles::~TGuiRepartitionSalles() {
    // A destructor may not raise: a refusal of the course service here leaves the courses
    // as they are, to be compacted at the next operation.
    try {
        const TPtr<IServiceCours> service = AccesServiceCours(*FBase);
        // The block set by Fractionner is lifted before compacting. The flag is cleared first, so
        // the unblocking is attempted once even if it raises.
        if (FCompactageVerrouille) {
            FCompactageVerrouille = false;
            service->DebloquerCompactage();
        }
        TPtr<IProgressableWait> attente;
        const bool avecAttente = FProgress != nullptr && Supports(FProgress, attente);
        if (avecAttente)
            attente->DebuterAttente(TexteRepartition(RepartitionSalles_RS_Recompactage));
        // The wait display must be closed on both paths; the rethrown exception then ends in the
        // outer handler.
        try {
            service->CompacterTousLesCours(true);
        } catch (...) {
            if (avecAttente) attente->TerminerAttente();
            throw;
        }
        if (avecAttente) attente->TerminerAttente();
    } catch (const Exception &) {}
    FBase = nullptr;
    // Placed after the handler, so the logger leaves the registry even when the course service
    // refused the compaction.
    RetirerLogger(cNomLoggerRepartiteur);
}

void TGuiRepartitionSalles::Tracer(const QString &ALigne) const {
    if (TLogger *l = LoggerNomme(cNomLoggerRepartiteur)) l->adln(ALigne);
}

// Excludes the normal courses of the current domain that are not extracted; courses of another
// status are left alone. It only adds to the exclusions, so it can be called again after new
// courses appear.
void TGuiRepartitionSalles::ExclureNonExtraits(TRepartiteurSalles &ARep) const {
    TCardinalDynArray exclus;
    for (uint32_t n : FBase->XiCours->TousLesNumeros()) {
        const TypeCours &c = FBase->XiCours->GetExistant(n);
        if (c.StatutCours == EnseignementNormal && c.DansDomaine && !c.EstExtrait) exclus.append(n);
    }
    ARep.ExclureCours(exclus);
}

TypeSolution TGuiRepartitionSalles::ChercherSolution(uint32_t AGroupeARepartir,
                                                     TypeDomaine ADomaineTraitement,
                                                     std::span<const uint32_t> ACalendriers,
                                                     TypeGenreRessource AGenrePrioritaire,
                                                     bool ASeulemementExtraits,
                                                     TypeDetailSolution &ADetails) {
    // Emptied before anything can stop the run, so a refused confirmation returns no details from
    // an earlier call.
    ADetails.Vider();
    TRepartiteurSalles rep(*FBase, FDateEffet, AGenrePrioritaire);
    rep.SetProgress(FProgress);
    rep.SetLimiteBackTrack(200);
    // The group's capacity is the sum of its members' occurrences, sub-groups included: two single
    // rooms and a sub-group of 3 give 1 + 1 + 3 = 5 lanes.
    int32_t couloirs = 0;
    for (uint32_t m : FBase->XiRelationSalles->SallesDuGroupe(
             AGroupeARepartir, MembresSallesSimples | MembresGroupes))
        couloirs += FBase->XiSalle->GetExistant(m).NombreDOccurences;
    // Stands outside the try block, so a refused configuration, such as a group with fewer than
    // two occurrences, reaches the caller as an exception and not as cRepartitionException.
    rep.Configurer(AGroupeARepartir, couloirs, ADomaineTraitement, ACalendriers);
    // Exclusions come before Confirmer, which asks the distributor whether they are inconsistent.
    if (ASeulemementExtraits) ExclureNonExtraits(rep);
    if (!Confirmer(rep, ASeulemementExtraits)) return cRepartitionNonLancee;

    TypeSolution r = cRepartitionNonLancee;
    try {
        QList<TypeSolutionLot> echecs;
        const TypeVariantesTestables variantes{cVarianteReaffecter, cVarianteFractionnerFixe};
        // A run that assigned nothing but returned clusters still counts as done, since those
        // clusters go on to the remedies. With neither, the result stays cRepartitionNonLancee.
        if (rep.Repartir({}, variantes, {}, echecs) || !echecs.isEmpty()) {
            r = cRepartitionEffectuee;
            for (const TypeSolutionLot &lot : echecs)
                ADetails.Cumuler(ResoudreEchecEnDouce(rep, lot));
        }
    } catch (const EAbort &) {
        // An interruption has its own handler ahead of the general one to get a distinct result.
        // Details gathered from earlier clusters stay in ADetails in both cases.
        r = cRepartitionInterrompue;
    } catch (const Exception &) {
        r = cRepartitionException;
    }
    // The group's cached occupation no longer matches once relations have moved from the group to
    // its members.
    if (r == cRepartitionEffectuee)
        FBase->RequetesCacheRessourceOccupation->InvaliderGenreEtNumero(
            TypeGenreRessource::Salle, AGroupeARepartir, {eIROC_Occupation});
    return r;
}

// Builds the question and its warnings, asks the user, then requests exclusive mode. Without a
// confirmation object the answer is no, so nothing can be distributed unasked.
bool TGuiRepartitionSalles::Confirmer(TRepartiteurSalles &ARep, bool ASeulementExtraits) {
    if (FConfirmation == nullptr) return false;
    const uint32_t groupe = ARep.Groupe();
    const TypeDomaine domaine = ARep.Domaine();
    // The domain is compared with that of frequency H: the annual wording is used when it covers
    // it, the active-period wording otherwise.
    const bool annee =
        domaine >= FBase->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H);
    const TChaineRessource &modele =
        annee ? (ASeulementExtraits ? RepartitionSalles_RS_ConfirmerExtraitsAnnee
                                    : RepartitionSalles_RS_ConfirmerTousAnnee)
              : (ASeulementExtraits ? RepartitionSalles_RS_ConfirmerExtraitsPeriode
                                    : RepartitionSalles_RS_ConfirmerTousPeriode);
    const QString question = Format(TexteRepartition(modele), NomDeSalle(*FBase, groupe));

    // Week-by-week changes of the group's courses go with the distribution.
    bool modifications = false;
    {
        const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
        // The group itself is searched as well as its members, because relations not yet assigned
        // still point to the group.
        TCardinalDynArray salles{groupe};
        salles.append(FBase->XiRelationSalles->SallesDuGroupe(groupe, MembresTous));
        for (qsizetype i = 0; i < salles.size() && !modifications; ++i)
            for (uint32_t n : rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle,
                                                                  salles[i], domaine)) {
                const uint32_t cours = rcrs.GetExistant(n).NumeroCours;
                const TypeCours &c = FBase->XiCours->GetExistant(cours);
                // Two signs of a change: the course is itself a replacement, or it is a normal
                // course with a substitute somewhere in the domain.
                if (c.StatutCours == EnseignementRemplacement ||
                    (c.StatutCours == EnseignementNormal &&
                     !FBase->RequetesSubstituts->EstSansSubstitut(cours, domaine, {}))) {
                    modifications = true;
                    // Leaves the inner loop only; the outer one stops through its test on
                    // modifications.
                    break;
                }
            }
    }
    QString message;
    if (modifications)
        message = Format(TexteRepartition(FBase->ParametresGrille->GetGrillesTavEnCycle() ==
                                                  TMG_CycleHebdomadaire
                                              ? RepartitionSalles_RS_ModificationsSemaine
                                              : RepartitionSalles_RS_ModificationsCycle),
                         domaine != DomainePlein
                             ? QLatin1Char(' ') +
                                   TexteRepartition(RepartitionSalles_RS_SurLaPeriodeActive)
                             : QString());
    QString avertissement;
    if (ASeulementExtraits && ARep.IncoherenceRcrsExclues()) {
        avertissement = TexteRepartition(RepartitionSalles_RS_ConseilTousLesCours);
        if (!message.isEmpty()) message += QStringLiteral("\n\n");
        message += TexteRepartition(RepartitionSalles_RS_Attention);
    }

    // Relations that already hold a member and carry the optimisation mark come from an earlier
    // distribution. Finding one is what makes the keep-or-ignore choice appear.
    TCardinalDynArray anciennes;
    for (const TypeRcr &r : ARep.RepererRcrs())
        if (r.SalleAffectee != 0 &&
            FBase->XiRelationCoursRessource->GetExistant(r.Num).SalleReaffectable ==
                cSalleReaffectableOptimisation)
            anciennes.append(r.Num);
    bool conserver = false;
    const bool choix = !anciennes.isEmpty();
    const int32_t reponse = FConfirmation->ConfirmationAvecChoix(
        message, avertissement,
        choix ? TexteRepartition(RepartitionSalles_RS_RepartitionDejaEffectuee) : QString(),
        question, choix ? TexteRepartition(RepartitionSalles_RS_ConserverAffectations) : QString(),
        choix ? TexteRepartition(RepartitionSalles_RS_IgnorerAffectations) : QString(), true,
        conserver);
    if (reponse != cReponseOui) return false;
    // Requested after the yes, so a user who declines never triggers the switch to exclusive mode.
    if (!FModeExclusif(true, QString())) return false;
    // The marks are written last, once both the user and exclusive mode have agreed; a refusal at
    // either step leaves the relations untouched.
    if (choix && conserver)
        AccesServiceCours(*FBase)->SetRSallesReaffectables(anciennes,
                                                           cSalleReaffectableRepartition);
    return true;
}

TypeDetailSolution TGuiRepartitionSalles::ResoudreEchecEnDouce(TRepartiteurSalles &ARep,
                                                               const TypeSolutionLot &ASolution) {
    // Splitting is tested before reassignment, so a cluster carrying both conditions is split.
    // Fractionner calls back here only for clusters whose sole condition is reassignment, which
    // keeps the mutual calls from going round again.
    const TypeConditionLot &c = ASolution.Condition;
    const TypeListeCardinal rcrsLot = ASolution.ToutesRcrs();
    TypeDetailSolution d;
    if (!c.Contient(cLotNonResolu) && !c.Contient(cLotNonResoluEtrange)) {
        if (c.Contient(cLotResoluFractionne)) return Fractionner(ARep, ASolution);
        if (c.Contient(cLotResoluReaffecte)) {
            TypeListeCardinal reprises = ChercherRcrsAReaffecter(ARep, rcrsLot);
            for (uint32_t rcr : reprises) {
                // The summary is taken before the reassignment, while the relation still shows its
                // old room. That room moves to the hint, and StrSalles is overwritten with the new
                // one below.
                TypeResumeCours resume = TypeResumeCours::FromRcr(*FBase, rcr, ARep.Domaine());
                resume.StrHint =
                    Format(TexteRepartition(RepartitionSalles_RS_SalleDOrigine), resume.StrSalles);
                d.Reaffectations.append(resume);
            }
            TCardinalDynArray nouvelles;
            if (reprises.Count() > 0 &&
                AppliquerReaffectation(ARep, reprises, rcrsLot, nouvelles)) {
                // AppliquerReaffectation returns one room per relation taken back, in the same
                // order, so the index matches. A 0 means no single room over the domain and shows
                // as "diverses".
                for (qsizetype i = 0; i < d.Reaffectations.size(); ++i)
                    d.Reaffectations[i].StrSalles =
                        nouvelles[i] != 0 ? NomDeSalle(*FBase, nouvelles[i])
                                          : TexteRepartition(RepartitionSalles_RS_Diverses);
                return d;
            }
        }
    }
    // Reached when no remedy applies or the reassignment failed; the summaries already added must
    // go, as they describe a change that was rolled back.
    d.Vider();
    // Only relations that still ask for the group are failures; those already holding a member are
    // left out.
    for (uint32_t rcr : rcrsLot)
        if (FBase->XiRelationCoursRessource->Existe(rcr) &&
            FBase->XiRelationCoursRessource->GetExistant(rcr).NumeroRessource == ARep.Groupe())
            d.RcrsEnEchec.Append(rcr);
    return d;
}

// Tries the smallest sets of members first and, for each, asks which relations to take back,
// stopping at the first set that gives an answer. Returns an empty list when none does or on
// interruption.
TypeListeCardinal
TGuiRepartitionSalles::ChercherRcrsAReaffecter(TRepartiteurSalles &ARep,
                                               const TypeListeCardinal &ARcrsLot) {
    Tracer(QStringLiteral("*** Recherche salles réaffectables ***"));
    if (FProgress)
        FProgress->SetTitre(TexteRepartition(RepartitionSalles_RS_RechercheReaffectations));
    const QList<uint32_t> lot = ARcrsLot.Items();
    const TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    try {
        for (const TypeListeCardinal &membres : ARep.ChercherSallesReaffectables(lot, 2000, {})) {
            Tracer(QStringLiteral("    réaffectation possible des salles :"));
            for (uint32_t m : membres) {
                TypeListeCardinal cours;
                for (uint32_t rcr : ARcrsLot) {
                    const TypeRelationCoursRessource &r = rcrs.GetExistant(rcr);
                    if (ARep.MembreDeSalle(r.NumeroRessource) == m) cours.Append(r.NumeroCours);
                }
                Tracer(QStringLiteral("          salle %1 (%2), RCRs %3")
                           .arg(m)
                           .arg(NomDeSalle(*FBase, m), JoindreNumeros(cours)));
            }
            const TypeRcrsReaffectables trouvees =
                ARep.ChercherRcrsReaffectables(lot, 2000, membres, true);
            if (trouvees.Entrees.isEmpty()) continue;
            Tracer(QStringLiteral("---> trouvé RCRs minimales à réaffecter :"));
            for (uint32_t rcr : trouvees.Entrees.first())
                Tracer(TypeRcr::Create(*FBase, rcr, ARep.Groupe(), ARep.Domaine())
                           .ToString(*FBase, ARep.Groupe()));
            return trouvees.Entrees.first();
        }
    } catch (const EAbort &) {
        if (FProgress) FProgress->SetTitre(TexteRepartition(RepartitionSalles_RS_Interruption));
    }
    return {};
}

// Puts the chosen relations back on the group, then distributes the cluster again. Any return of
// false leaves the level to its guard, which rolls back the changes made so far.
bool TGuiRepartitionSalles::AppliquerReaffectation(TRepartiteurSalles &ARep,
                                                   TypeListeCardinal &AReprises,
                                                   const TypeListeCardinal &ARcrsLot,
                                                   TCardinalDynArray &ANouvellesSalles) {
    ANouvellesSalles.clear();
    TGardeNiveauRemede niveau(FBase->DebuterTransaction(false));
    const TCardinalDynArray coursDuLot = ARep.CoursDeRcrs(ARcrsLot.Items());
    const TPtr<IServiceCours> service = AccesServiceCours(*FBase);
    TXiRelationCoursRessource &rcrs = *FBase->XiRelationCoursRessource;
    TCardinalDynArray coursRepris;
    for (int32_t i = 0; i < AReprises.Count(); ++i) {
        const uint32_t rcr = AReprises[i];
        if (!rcrs.Existe(rcr)) continue;
        // A copy, not a reference: the relation is modified by the call below, and its course
        // number is still needed afterwards.
        const TypeRelationCoursRessource r = rcrs.GetExistant(rcr);
        const TypeCours &c = FBase->XiCours->GetExistant(r.NumeroCours);
        if (!EstCoursEnPlace(c) || c.Parente == CoursPere) continue;
        uint32_t nouvelle = 0, supprimee = 0;
        // A non-empty answer from the service is a refusal, and one is enough to give up the whole
        // reassignment.
        if (!service
                 ->ModifierRessourceUnique(FDateEffet, r.NumeroCours, TypeGenreRessource::Salle,
                                           r.NumeroRessource, ARep.Groupe(), ARep.Domaine(),
                                           {cSansCumulerDomainesDisjoints, cSansSupprimerSubstitut},
                                           nouvelle, supprimee)
                 .EstVide())
            return false;
        // The change may create a new relation. Its number replaces the old one in the caller's
        // list, because the substitution is queried by relation number further down.
        if (nouvelle != 0) AReprises.SetVal(i, nouvelle);
        coursRepris.append(r.NumeroCours);
    }
    // The relations taken back must be distributable again, even if their courses were excluded as
    // not extracted.
    ARep.NePlusExclureCours(coursRepris);
    QList<TypeSolutionLot> echecs;
    // No variant is allowed here: the relations just freed must be enough for the cluster to fit
    // as it stands.
    const std::unique_ptr<TSubstitutionRessources> subst =
        ARep.RepartirCreerSubst({}, {}, coursDuLot, echecs);
    if (!subst || !echecs.isEmpty()) return false;
    niveau.Valider();
    for (uint32_t rcr : AReprises) {
        uint32_t salle = 0;
        const TVecteurCycleCardinal *v = subst->Vecteur(rcr);
        // The room stays 0 without a vector, without a homogeneous value over the domain, or with
        // the non-homogeneous marker. An entry is appended even then, to keep the list aligned
        // with AReprises.
        if (v == nullptr || !v->ValeurHomogeneIgnorant(ARep.Domaine(), 0, salle) ||
            salle == TSubstitutionRessources::SubstitutionNonHomogene)
            salle = 0;
        ANouvellesSalles.append(salle);
    }
    return true;
}

// Cuts the cluster's split courses by period and distributes all the pieces again, keeping the
// result if at least something was assigned.
TypeDetailSolution TGuiRepartitionSalles::Fractionner(TRepartiteurSalles &ARep,
                                                      const TypeSolutionLot &ASolution) {
    const TypeListeCardinal rcrsLot = ASolution.ToutesRcrs();
    TypeDetailSolution d;
    TGardeNiveauRemede niveau(FBase->DebuterTransaction(false));
    const TCardinalDynArray coursDuLot = ARep.CoursDeRcrs(rcrsLot.Items());
    for (uint32_t c : coursDuLot)
        if (ASolution.CoursFractionnes.Contains(c)) {
            d.CoursFractionnes.Add(c);
            // Must be taken before the cut, which changes the course's weeks. The key is Ident, by
            // which VerifierSignatures finds the course again.
            d.SignaturesAvantFractionnement.SetValue(
                FBase->XiCours->GetExistant(c).Ident,
                TypeSignature::Create(*FBase, c, ARep.Domaine()));
        }
    // Only a progress that can wait shows the split going on.
    TPtr<IProgressableWait> attente;
    const bool avecAttente = FProgress != nullptr && Supports(FProgress, attente);
    if (avecAttente)
        attente->DebuterAttente(TexteRepartition(RepartitionSalles_RS_FractionnementEnCours));
    TCardinalDynArray notes;
    // A copy, because Saucissonner adds the new pieces to the set it receives.
    TypeEnsembleCardinal fractionnables = ASolution.CoursFractionnes;
    try {
        // The keys cover the old courses and the pieces cut from them, so the new distribution is
        // limited to this cluster.
        notes = ARep.Saucissonner(coursDuLot, fractionnables).keys();
    } catch (...) {
        if (avecAttente) attente->TerminerAttente();
        throw;
    }
    if (avecAttente) attente->TerminerAttente();
    const TPtr<IServiceCours> service = AccesServiceCours(*FBase);
    // Blocked once for the lifetime of this object, however many clusters are split, to match the
    // single unblocking in the destructor. The block stays even if this split is cancelled.
    if (!FCompactageVerrouille) {
        service->BloquerCompactage();
        FCompactageVerrouille = true;
    }
    // A non-empty exclusion set tells that the run is limited to extracted courses; the pieces
    // just created are not in it yet and must be checked too.
    if (!ARep.CoursExclus().IsEmpty()) ExclureNonExtraits(ARep);
    QList<TypeSolutionLot> echecs;
    const bool reparti = ARep.Repartir({}, {cVarianteReaffecter}, notes, echecs);
    bool reaffecte = false;
    if (reparti || !echecs.isEmpty())
        for (const TypeSolutionLot &lot : echecs) {
            // Strict equality: a cluster with any further condition is reported as failed and not
            // remedied again.
            if (lot.Condition == TypeConditionLot{cLotResoluReaffecte}) {
                const TypeDetailSolution r = ResoudreEchecEnDouce(ARep, lot);
                reaffecte = reaffecte || !r.Reaffectations.isEmpty();
                d.Cumuler(r);
            } else
                d.RcrsEnEchec.Append(lot.ToutesRcrs());
        }
    // A partial success is kept, and the relations still without a room are returned in
    // RcrsEnEchec.
    if (reparti || reaffecte) {
        niveau.Valider();
        return d;
    }
    // After the rollback the pieces are gone, so the details are emptied and the failure is
    // reported with the cluster's relations from before the cut.
    niveau.Annuler();
    d.Vider();
    d.RcrsEnEchec = rcrsLot;
    return d;
}
