/*
 * Works out which partitions must become variable-size together with a course, what forbids it,
 * and then switches them on or off. TAnalyseur starts from the parts of the course, or of its
 * children, and spreads wave by wave through shared groups, shared courses and sister parts,
 * gathering refusal causes, partitions, concerned courses and substitute courses to remove. The
 * query methods only report that result, while ModifierGAEVDuCours reruns the analysis and writes
 * inside one transaction. Switching off follows a simpler spread, PartitionsARetirer, which has no
 * refusal causes. The two compatibility tests at the end read the base directly, without the
 * analyser.
 */
#include "services/groupes/ServiceGestionGAEV.h"
#include "services/groupes/MoteurComposantesGroupe.h"

#include "services/classes/ServicePartition.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include "data/base/ServicesBase.h"

#include "core/serialisation/InfoType.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_GestionGAEV, RS_PartitionsNonPassees,
              "Modifications des partitions non passées en paramètres interdite")

using G = TypeGenreRessource;

namespace {

// Turns a cause's rank into its mask, so rank 3 gives 8. The public methods hand the mask out as
// uint16_t, so every rank has to stay below 16.
constexpr TypeCausesRefusGAEV Bit(TypeCauseRefusGAEV ACause) {
    return TypeCausesRefusGAEV(1u << ACause);
}

// Lists the generation modes that give CRGAEV_PartieFixe. AnalyserPartie asks this only after its
// test for an already variable-size partition, so parts of such a partition never get the cause.
bool EstCoupeFixe(TypeGenreGenerationAutomatiquePartie AGeneration) {
    return AGeneration == GAPDedoublement || AGeneration == GAPUnTiersDeuxTiers ||
           AGeneration == GAPFillesGarcons || AGeneration == GAPDedoublementManuel ||
           AGeneration == GAPEleve;
}

// One analysis: the base, its flags and what it gathers.
class TAnalyseur {
public:
    TAnalyseur(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, bool AStop, bool AAutoriser)
        : B(ABase), FEffet(ADateEffet), FStop(AStop), FAutoriser(AAutoriser) {}

    // Tells whether the causes refuse the change: without FAutoriser a single cause is enough,
    // with it at least one must lie outside CausesGAEVTolerables. FStop plays no role here;
    // callers combine the two when they want to leave early.
    bool Bloquant(TypeCausesRefusGAEV ACauses) const {
        return ACauses != 0 && (!FAutoriser || (ACauses & ~CausesGAEVTolerables) != 0);
    }

    // A course that is not a father: its causes, and the parts to explore from it.
    TypeCausesRefusGAEV AnalyserCours(uint32_t ACours, TCardinalDynArray &AParties) const {
        // Emptied first because a blocking result returns without filling it, and the caller must
        // not then explore parts left from an earlier course.
        AParties.clear();
        const TXiRelationCoursRessource &rcr = *B.XiRelationCoursRessource;
        const TypeStatutCours statut = B.XiCours->GetStatutCours(ACours);
        // History courses are classed with substitutes, so their conflicts get the substitute
        // causes and the callers put them in R.Substituts.
        const bool substitut =
            statut == EnseignementRemplacement || statut == EnseignementHistorique;
        TypeCausesRefusGAEV causes = 0;
        // A whole class in the course, in whichever week, is enough for the mixed cause.
        if (!rcr.RessourcesDuCours(ACours, G::Classe, DomainePlein, false, true).isEmpty()) {
            causes |= Bit(substitut ? CRGAEV_CoursSubstitutMixte : CRGAEV_CoursMixte);
            if (FStop && Bloquant(causes)) return causes;
        }
        const TCardinalDynArray parties =
            rcr.RessourcesDuCours(ACours, G::PartieDivision, DomainePlein, false, true);
        for (const uint32_t p : parties) {
            // The clash is sought only over the weeks of p itself. Two parts of one class holding
            // separate weeks, say 1 to 10 and 11 to 20, do not count as multiple.
            const TypeDomaine semaines =
                rcr.DomaineDeRessourceDansCours(G::PartieDivision, p, ACours, DomainePlein);
            const uint32_t classe = B.XiPartieDeClasse->GetNumeroClasse(p);
            bool multiple = false;
            for (const uint32_t q :
                 rcr.RessourcesDuCours(ACours, G::PartieDivision, semaines, false, true))
                multiple |= q != p && B.XiPartieDeClasse->GetNumeroClasse(q) == classe;
            if (!multiple) continue;
            causes |= Bit(substitut ? CRGAEV_CoursSubstitutPartiesMultiples
                                    : CRGAEV_CoursPartiesMultiples);
            // The cause is a single bit, so one clashing pair settles it.
            break;
        }
        // The parts are handed on only when the causes do not block, so the spread never goes
        // through a course that already refuses the change.
        if (causes == 0 || (FAutoriser && (causes & ~CausesGAEVTolerables) == 0))
            AParties = parties;
        return causes;
    }

    // The courses of a part that count: normal, substitute and history ones, fathers aside.
    TCardinalDynArray CoursDePartie(uint32_t APartie) const {
        return B.XiRelationCoursRessource->CoursDeRessource(
            G::PartieDivision, APartie,
            TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                               EnseignementHistorique},
            DomainePlein, TypeParentesCours{CoursPere}, false);
    }

    // CoursDePartie leaves fathers out, so the father of a child course is added here.
    // CoursNormauxRestants can then show the father in place of its children.
    void NoterConcerne(uint32_t ACours) {
        R.Concernes.Add(ACours);
        if (B.XiCours->EstCoursFils(ACours)) R.Concernes.Add(B.XiCours->GetNumeroCoursPere(ACours));
    }

    // The analysis of one part; the parts it reaches go to ASuivantes.
    TypeCausesRefusGAEV AnalyserPartie(uint32_t APartie, const TypeEnsembleCardinal &AVisitees,
                                       TypeEnsembleCardinal &ASuivantes) {
        TypeCausesRefusGAEV causes = 0;
        // The destructor takes the visited parts out of ASuivantes on every way out, early returns
        // included. APartie is not yet in AVisitees at that point; Executer removes it once the
        // wave is done.
        struct TFin {
            TypeEnsembleCardinal &S;
            const TypeEnsembleCardinal &V;
            ~TFin() { S.Remove(V); }
        } fin{ASuivantes, AVisitees};
        // To be tested after each group of checks: without FStop it stays false and the checks go
        // on collecting causes.
        const auto sortir = [&] { return FStop && Bloquant(causes); };
        TypePartieDeClasse partie;
        // A part that cannot be read adds no cause and leads nowhere.
        if (!B.XiPartieDeClasse->Lire(APartie, partie)) return 0;
        const TCardinalDynArray soeurs = B.XiPartieDeClasse->AutresPartiesDeLaPartition(APartie);
        // An already variable-size partition needs no check, and its groups and courses are not
        // followed; only its sister parts are passed on.
        if (B.XiPartition->EstGaev(partie.NumeroPartition)) {
            ASuivantes.Add(soeurs);
            return 0;
        }
        if (EstCoupeFixe(partie.GenerationAutomatique)) {
            causes |= Bit(CRGAEV_PartieFixe);
            if (sortir()) return causes;
        }
        const TXiRelationGroupeComposante &composantes = *B.XiRelationGroupeComposante;
        const TCardinalDynArray groupes =
            composantes.GroupesDeComposante(G::PartieDivision, APartie);
        // A group that also holds a whole class cannot follow the change, and the first one found
        // sets the cause.
        for (const uint32_t g : groupes)
            if (!composantes.ClassesEntieresDuGroupe(g).isEmpty()) {
                causes |= Bit(CRGAEV_GroupeMixte);
                break;
            }
        if (sortir()) return causes;
        for (const uint32_t g : groupes) {
            bool autre = false;
            // Looks for another part of this part's own class in the group. A variable-size group
            // holds one part per class, the rule ComposanteCompatibleAvecGroupe also applies.
            for (const uint32_t q : composantes.PartiesDuGroupeDansClasse(g, partie.NumeroClasse))
                autre |= q != APartie;
            if (autre) {
                causes |= Bit(CRGAEV_GroupePartiesMultiples);
                if (sortir()) return causes;
                break;
            }
            // The other parts of the group must become variable-size too, so they join the next
            // wave.
            ASuivantes.Add(composantes.PartiesDuGroupe(g));
        }
        for (const uint32_t c : CoursDePartie(APartie)) {
            NoterConcerne(c);
            TCardinalDynArray parties;
            const TypeCausesRefusGAEV propres = AnalyserCours(c, parties);
            causes |= propres;
            // Noted before the early exit below. ModifierGAEVDuCours later removes exactly these
            // courses, and each one comes with a cause in the mask.
            if (propres &
                (Bit(CRGAEV_CoursSubstitutMixte) | Bit(CRGAEV_CoursSubstitutPartiesMultiples)))
                R.Substituts.Add(c);
            if (sortir()) return causes;
            ASuivantes.Add(parties);
        }
        for (const uint32_t s : soeurs) {
            // A visited sister has already run this loop over its own sisters, so the pair is not
            // asked twice.
            if (AVisitees.Contains(s)) continue;
            if (B.RequetesPartiesLiees->SontLieesParEleves(FEffet, APartie, s)) {
                causes |= Bit(CRGAEV_LiensEleves);
                if (sortir()) return causes;
                break;
            }
        }
        const TXiRelationPartiesDeClasse &liens = *B.XiRelationPartiesDeClasse;
        TPtr<IServiceIntegriteGestionParties> integrite;
        // Once variable-size, the partition is linked to every other part of its class, so each
        // link still to be created is tested here. A pair already linked is skipped.
        for (const uint32_t q : B.XiPartieDeClasse->PartiesDeLaClasseHorsPartition(
                 partie.NumeroClasse, partie.NumeroPartition)) {
            if (liens.EstRelation(APartie, q)) continue;
            // Fetched at the first missing link, so a part with all its links costs no service
            // call.
            if (!integrite) integrite = DonnerService<IServiceIntegriteGestionParties>(B);
            const TypeMotifsRefusLien motifs = integrite->TesterLienPartiesComplet(APartie, q);
            if (motifs == 0) continue;
            TypeCausesRefusGAEV trouvees = 0;
            // One refused link can carry several motives, and each is translated into its own
            // cause.
            if (motifs & MRL_GroupeCommun) trouvees |= Bit(CRGAEV_GroupePartiesMultiples);
            if (motifs & MRL_CoursNormauxCommuns) trouvees |= Bit(CRGAEV_CoursPartiesMultiples);
            if (motifs & MRL_CoursNormauxSimultanes) trouvees |= Bit(CRGAEV_LiensCours);
            if (motifs & MRL_CoursSubstituts) trouvees |= Bit(CRGAEV_LiensSubstitutsGenants);
            // A motive without a cause of its own still has to refuse, hence the catch-all.
            if (motifs & ~(MRL_GroupeCommun | MRL_CoursNormauxCommuns | MRL_CoursNormauxSimultanes |
                           MRL_CoursSubstituts))
                trouvees |= Bit(CRGAEV_Autre);
            causes |= trouvees;
            // When only substitutes stand in the way and their removal is authorised, the scan
            // goes on, since a later part may reveal a harder obstacle. In the other cases one bad
            // link is enough.
            if ((trouvees & ~Bit(CRGAEV_LiensSubstitutsGenants)) != 0 || !FAutoriser) {
                if (FStop) return causes;
                break;
            }
        }
        // A partition changes as a whole, so the sisters are analysed in their turn even when no
        // group or course leads to them.
        ASuivantes.Add(soeurs);
        return causes;
    }

    // Runs the spread breadth first. R is filled as it goes and never reset, so one analyser
    // serves for one call, as Analyser does by building a fresh one each time.
    TAnalyseGAEV Executer(uint32_t ACours) {
        TypeEnsembleCardinal depart;
        TypeCausesRefusGAEV causesCours = 0;
        // A father is analysed through its children, because AnalyserCours expects a course that
        // is not a father.
        const TCardinalDynArray cours = B.XiCours->EstCoursPere(ACours)
                                            ? B.XiCours->CoursFilsDe(ACours)
                                            : TCardinalDynArray{ACours};
        for (const uint32_t c : cours) {
            TCardinalDynArray parties;
            const TypeCausesRefusGAEV propres = AnalyserCours(c, parties);
            causesCours |= propres;
            if (propres &
                (Bit(CRGAEV_CoursSubstitutMixte) | Bit(CRGAEV_CoursSubstitutPartiesMultiples)))
                R.Substituts.Add(c);
            depart.Add(parties);
        }
        // Sisters belong to the first wave already, since the partitions of the course switch
        // whole.
        for (const uint32_t p : depart.Items())
            depart.Add(B.XiPartieDeClasse->AutresPartiesDeLaPartition(p));
        TypeEnsembleCardinal visitees, vague = depart;
        TypeCausesRefusGAEV causes = causesCours;
        while (vague.Count() > 0) {
            TypeEnsembleCardinal suivantes;
            TypeCausesRefusGAEV causesVague = 0;
            for (const uint32_t p : vague.Items()) {
                causesVague |= AnalyserPartie(p, visitees, suivantes);
                // Leaves before the refused part is recorded: with FStop the answer is a refusal
                // and its partition list is not meant to be used.
                if (FStop && Bloquant(causesVague)) break;
                R.Partitions.Add(B.XiPartieDeClasse->GetNumeroPartition(p));
                visitees.Add(p);
            }
            causes |= causesVague;
            // Even without FStop no further wave starts after a refusal. The current wave is still
            // finished, so the caller gets all the causes found up to that distance, not those
            // lying beyond it.
            if (Bloquant(causes)) break;
            // Guarantees the end of the loop: a part enters at most one wave, so the waves run out
            // once all reachable parts are visited.
            suivantes.Remove(visitees);
            vague = suivantes;
        }
        R.Causes = causes;
        return R;
    }

private:
    TBaseViVur &B;
    TypeDateEffet FEffet;
    bool FStop, FAutoriser;
    TAnalyseGAEV R;
};

// The partitions to switch off: every part reached adds its partition; only a part of a
// variable-size partition leads further.
TypeEnsembleCardinal PartitionsARetirer(TBaseViVur &ABase, uint32_t ACours,
                                        TypeEnsembleCardinal *AConcernes = nullptr) {
    // Serves only for CoursDePartie, which reads nothing but the base; the date effect and the two
    // flags given here have no influence.
    TAnalyseur analyseur(ABase, TypeDateEffet::MakeAnnuel, false, true);
    const TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    const TCardinalDynArray cours = ABase.XiCours->EstCoursPere(ACours)
                                        ? ABase.XiCours->CoursFilsDe(ACours)
                                        : TCardinalDynArray{ACours};
    TypeEnsembleCardinal vague, visitees, partitions;
    for (const uint32_t c : cours)
        vague.Add(rcr.RessourcesDuCours(c, G::PartieDivision, DomainePlein, false, true));
    while (vague.Count() > 0) {
        TypeEnsembleCardinal suivantes;
        for (const uint32_t p : vague.Items()) {
            visitees.Add(p);
            const uint32_t partition = ABase.XiPartieDeClasse->GetNumeroPartition(p);
            partitions.Add(partition);
            // The partition is recorded before this test, so a fixed partition met on the way is
            // in the result, but its groups, courses and sisters are not followed.
            if (!ABase.XiPartition->EstGaev(partition)) continue;
            for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, p))
                suivantes.Add(composantes.PartiesDuGroupe(g));
            for (const uint32_t c : analyseur.CoursDePartie(p)) {
                // The courses are gathered only for CoursConcernesParRetraitGAEV;
                // ModifierGAEVDuCours needs just the partitions.
                if (AConcernes) {
                    AConcernes->Add(c);
                    if (ABase.XiCours->EstCoursFils(c))
                        AConcernes->Add(ABase.XiCours->GetNumeroCoursPere(c));
                }
                suivantes.Add(
                    rcr.RessourcesDuCours(c, G::PartieDivision, DomainePlein, false, true));
            }
            suivantes.Add(ABase.XiPartieDeClasse->AutresPartiesDeLaPartition(p));
        }
        // Visited parts are dropped so that groups and courses leading back to each other cannot
        // keep the loop running.
        suivantes.Remove(visitees);
        vague = suivantes;
    }
    return partitions;
}

// The normal courses among ACours, less the courses of AExclus, the children of the parents
// of AExclus and the children of every parent left.
// With AAussiPereSansFrere, the father of an excluded child without sibling goes too.
TCardinalDynArray CoursNormauxRestants(const TBaseViVur &ABase, TypeEnsembleCardinal ACours,
                                       std::span<const uint32_t> AExclus,
                                       bool AAussiPereSansFrere = false) {
    // ACours is a copy, so the removals below leave the caller's set as it was.
    const TXiCours &cours = *ABase.XiCours;
    for (const uint32_t c : AExclus) {
        ACours.Remove(c);
        if (cours.EstCoursPere(c))
            for (const uint32_t f : cours.CoursFilsDe(c)) ACours.Remove(f);
        // When the excluded child is the father's only one, the father stands for the same course
        // and would be listed as if it were another. With two children or more it stays.
        if (AAussiPereSansFrere && cours.EstCoursFils(c)) {
            const uint32_t pere = cours.GetNumeroCoursPere(c);
            if (cours.CoursFilsDe(pere).size() == 1) ACours.Remove(pere);
        }
    }
    // Substitute and history courses gathered by the spread are dropped here, as are numbers that
    // no longer exist.
    TCardinalDynArray r;
    for (const uint32_t c : ACours.Items())
        if (cours.Existe(c) && cours.GetStatutCours(c) == EnseignementNormal) r.append(c);
    // A father left in the list speaks for its children. With 10 the father of 11 and 12, the list
    // 10, 11, 12 becomes 10.
    TypeEnsembleCardinal enfants;
    for (const uint32_t c : r)
        if (cours.EstCoursPere(c))
            for (const uint32_t f : cours.CoursFilsDe(c)) enfants.Add(f);
    r.removeIf([&](uint32_t c) { return enfants.Contains(c); });
    return r;
}

} // namespace

uint16_t TServiceGestionGAEV::AnalyserMiseEnGAEVDuCours(const TypeDateEffet &ADateEffet,
                                                        uint32_t ANumeroCours,
                                                        TCardinalDynArray &ATableauCoursConcernes) {
    // Runs without stopping and with removal authorised, so tolerable causes do not cut the spread
    // short. They still appear in the returned mask, and the caller decides what to do with them.
    const TAnalyseGAEV analyse = Analyser(ANumeroCours, ADateEffet, false, true);
    const uint32_t un[] = {ANumeroCours};
    ATableauCoursConcernes = CoursNormauxRestants(*BaseViVur(), analyse.Concernes, un);
    return analyse.Causes;
}

uint16_t TServiceGestionGAEV::AnalyserMiseEnGAEVDesCours(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
    TCardinalDynArray &ATableauCoursSansRefus,
    TCardinalDynArray &ATableauCoursAvecSuppressionSubstituts,
    TCardinalDynArray &ATableauCoursConcernes) {
    TypeEnsembleCardinal sansRefus, avecSuppression, concernes;
    uint16_t causes = 0;
    for (const uint32_t c : ATableauCours) {
        TCardinalDynArray liste;
        const uint16_t propres = AnalyserMiseEnGAEVDuCours(ADateEffet, c, liste);
        causes |= propres;
        // Sorts each course by its own causes: none, only tolerable ones, or a real refusal. A
        // refused course goes in neither list and adds no concerned courses, but its causes remain
        // in the returned mask.
        if (propres == 0)
            sansRefus.Add(c);
        else if ((propres & ~CausesGAEVTolerables) == 0)
            avecSuppression.Add(c);
        else
            continue;
        concernes.Add(std::span<const uint32_t>(liste));
    }
    ATableauCoursSansRefus = sansRefus.Items();
    ATableauCoursAvecSuppressionSubstituts = avecSuppression.Items();
    // Filtered again over the union, because a course concerned by one entry may itself be in the
    // table, or may be the child of a father brought in by another entry.
    ATableauCoursConcernes = CoursNormauxRestants(*BaseViVur(), concernes, ATableauCours);
    return causes;
}

void TServiceGestionGAEV::CoursConcernesParRetraitGAEV(std::span<const uint32_t> ATableauCours,
                                                       TCardinalDynArray &ATableauCoursConcernes) {
    TBaseViVur &base = *BaseViVur();
    TypeEnsembleCardinal tous;
    for (const uint32_t c : ATableauCours) {
        // Unknown numbers are passed over without error, unlike in ModifierGAEVDuCours, which
        // throws.
        if (!base.XiCours->Existe(c)) continue;
        TypeEnsembleCardinal concernes;
        PartitionsARetirer(base, c, &concernes);
        const uint32_t un[] = {c};
        tous.Add(std::span<const uint32_t>(CoursNormauxRestants(base, concernes, un, true)));
    }
    // The first filter knew only one excluded course at a time; this one removes the courses of
    // the whole table and folds children under fathers that came from different entries.
    ATableauCoursConcernes = CoursNormauxRestants(base, tous, ATableauCours, true);
}

void TServiceGestionGAEV::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceGestionGAEV>();
    // The method and parameter names are plain strings that the compiler does not check, so
    // renaming ModifierGAEVDuCours or its parameters must be carried over here.
    LierNumerosArticle(*info, {"ModifierGAEVDuCours"}, "ANumeroCours", base.XiCours);
    LierNumerosArticle(*info, {"ModifierGAEVDuCours"}, "ATableauPartitions.Elements",
                       base.XiPartition);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGAEV::IID));
}

// Joins the names of the refusing causes, without separator. ModifierGAEVDuCours reads an empty
// message as consent, so each cause needs a non-empty name.
QString TServiceGestionGAEV::MessageCauses(TypeCausesRefusGAEV ACauses, bool AAutoriser) {
    QString message;
    // CRGAEV_Autre has to remain the last value of the enumeration: a cause ranked after it would
    // yield no text and would not refuse.
    for (int i = 0; i <= CRGAEV_Autre; ++i) {
        if (!(ACauses & (1u << i))) continue;
        // Authorised tolerable causes are left out, which lets the change proceed when they are
        // the only ones.
        if (AAutoriser && (CausesGAEVTolerables & (1u << i))) continue;
        message += InfoType<TypeCauseRefusGAEV>()->NomsValeurs.value(i);
    }
    return message;
}

TAnalyseGAEV TServiceGestionGAEV::Analyser(uint32_t ACours, const TypeDateEffet &ADateEffet,
                                           bool AStop, bool AAutoriser) {
    return TAnalyseur(*BaseViVur(), ADateEffet, AStop, AAutoriser).Executer(ACours);
}

void TServiceGestionGAEV::ModifierGAEVDuCours(uint32_t ANumeroCours,
                                              const TypeDateEffet &ADateEffet, bool AGAEV,
                                              bool AAutoriserSuppressionSubstituts,
                                              bool APropagerPartitions,
                                              std::span<const uint32_t> ATableauPartitions) {
    TBaseViVur &base = *BaseViVur();
    if (!base.XiCours->Existe(ANumeroCours))
        throw EExceptionArticleInexistant(base.XiCours, ANumeroCours);
    // Covers the analysis and all the writes. Each throw below leaves before Valider is reached.
    TGardeTransaction transaction(base);
    TAnalyseGAEV analyse;
    if (AGAEV) {
        // Stops at the first refusal, since one is enough to throw; the message may therefore name
        // fewer causes than AnalyserMiseEnGAEVDuCours reports.
        analyse = Analyser(ANumeroCours, ADateEffet, true, AAutoriserSuppressionSubstituts);
        const QString message = MessageCauses(analyse.Causes, AAutoriserSuppressionSubstituts);
        if (!message.isEmpty()) throw EOperationNonApplicable(message);
    } else {
        analyse.Partitions = PartitionsARetirer(base, ANumeroCours);
    }
    // Without propagation the caller must have named exactly the partitions that will change. If
    // the spread finds 4 and 7 and only 4 was passed, the call is refused; naming one too many is
    // refused as well. With propagation the table is ignored.
    if (!APropagerPartitions && !(analyse.Partitions == TypeEnsembleCardinal(ATableauPartitions)))
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceVuz_GestionGAEV_RS_PartitionsNonPassees));
    const TPtr<IServicePartition> partitions = DonnerService<IServicePartition>(base);
    TPtr<IServiceGestionParties> service;
    // Fetches the parts service at the first link to change and keeps it for the following ones.
    const auto liens = [&]() -> IServiceGestionParties * {
        if (!service) service = DonnerService<IServiceGestionParties>(base);
        return service.get();
    };
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TXiRelationPartiesDeClasse &relations = *base.XiRelationPartiesDeClasse;
    // Asked in both orders, so that a link is found whichever part comes first in the relation.
    const auto liees = [&](uint32_t A, uint32_t B) {
        return relations.EstRelation(A, B) || relations.EstRelation(B, A);
    };
    if (AGAEV) {
        // Held until the end of this branch, so it covers the new links as well as the removal of
        // the substitutes.
        const TVerrouAnnulationsSubstituts verrou(base);
        // The substitutes go before any link is made, as they are what stood in the way. Without
        // authorisation the set is empty here, since each noted substitute carries a cause that
        // has already made the call throw.
        for (const uint32_t s : analyse.Substituts.Items())
            verrou.Service().EnleverDomaineSubstitutMemeVerrouille(s, DomainePlein, 0);
        for (const uint32_t p : analyse.Partitions.Items()) {
            partitions->ModifierGAEV(p, true);
            const uint32_t classe = base.XiPartition->GetExistant(p).NumeroClasse;
            const TCardinalDynArray dehors = parties.PartiesDeLaClasseHorsPartition(classe, p);
            for (const uint32_t q : parties.PartiesDeLaPartition(p)) {
                // Links each part to all the parts of its class outside the partition. A class
                // with no other partition has nothing to link.
                if (!dehors.isEmpty())
                    liens()->LierLaPartieAuxParties(
                        q, dehors, true, AAutoriserSuppressionSubstituts, OOT_AnnulerSiErreur);
                // Sister parts must not stay linked in a variable-size partition. Each pair comes
                // up twice, once from either side, and the test skips it when the link is already
                // gone.
                for (const uint32_t s : parties.AutresPartiesDeLaPartition(q))
                    if (liees(q, s)) liens()->DelierLesParties(q, s);
            }
        }
    } else {
        for (const uint32_t p : analyse.Partitions.Items()) {
            partitions->ModifierGAEV(p, false);
            const uint32_t classe = base.XiPartition->GetExistant(p).NumeroClasse;
            for (const uint32_t q : parties.PartiesDeLaPartition(p))
                for (const uint32_t r : parties.PartiesDeLaClasseHorsPartition(classe, p))
                    if (!base.XiPartition->EstGaev(parties.GetNumeroPartition(r)) && liees(q, r))
                        liens()->RendreObligatoireOuPasLeLienEntreLesParties(q, r, false);
        }
    }
    transaction.Valider();
}

bool TServiceGestionGAEV::ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe,
                                                         TypeGenreRessource AGenreComposante,
                                                         uint32_t ANumeroComposante) {
    const TBaseViVur &base = *BaseViVur();
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    // An empty group has no kind yet, so its first component is free.
    if (composantes.GroupeSansComposante(ANumeroGroupe)) return true;
    // Only groups and parts can be variable-size.
    const auto gaev = [&](G AGenre, uint32_t ANumero) {
        return (AGenre == G::Groupe || AGenre == G::PartieDivision) &&
               base.RequetesRessource->EstRessourceGaev(AGenre, ANumero);
    };
    const bool groupeGaev = gaev(G::Groupe, ANumeroGroupe);
    // Group and component must be of the same kind. A whole class never counts as variable-size,
    // so a variable-size group refuses it.
    if (gaev(AGenreComposante, ANumeroComposante) != groupeGaev) return false;
    // A variable-size group takes one part per class, so a part is refused as soon as its class is
    // represented, even by that same part.
    if (groupeGaev && AGenreComposante == G::PartieDivision &&
        composantes.ClassesDuGroupe(ANumeroGroupe)
            .contains(base.XiPartieDeClasse->GetNumeroClasse(ANumeroComposante)))
        return false;
    return true;
}

bool TServiceGestionGAEV::RessourceCompatibleAvecCours(TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroRessource,
                                                       uint32_t ANumeroCours,
                                                       uint32_t ANumeroRessourceRemplacee,
                                                       TypeDomaine ADomaine) {
    TBaseViVur &base = *BaseViVur();
    const bool eleves = AGenreRessource == G::Groupe || AGenreRessource == G::Classe ||
                        AGenreRessource == G::PartieDivision;
    // Only pupil resources are restricted, and a father course accepts everything.
    if (!eleves || base.XiCours->EstCoursPere(ANumeroCours)) return true;
    const TXiRelationCoursRessource &rcr = *base.XiRelationCoursRessource;
    const TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    const auto gaev = [&](G AGenre, uint32_t ANumero) {
        return (AGenre == G::Groupe || AGenre == G::PartieDivision) &&
               base.RequetesRessource->EstRessourceGaev(AGenre, ANumero);
    };
    // What leaves the course with the replaced resource: it and its members whose weeks in
    // the course all lie within the periods the change meets.
    TypeEnsembleGenreRessourceEtNumero partants;
    if (ANumeroRessourceRemplacee != 0) {
        const TypeDomaine periodes =
            base.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, 0);
        // If old and new resource are of the same kind, only the weeks inside the periods count,
        // so weeks held elsewhere do not keep the old one in the course. If the kinds differ, the
        // whole year counts: a group present in weeks 1 to 30 with periods covering 1 to 10 is
        // treated as staying, and the kinds are then compared below.
        const TypeDomaine comptees = gaev(AGenreRessource, ANumeroRessourceRemplacee) ==
                                             gaev(AGenreRessource, ANumeroRessource)
                                         ? periodes
                                         : DomainePlein;
        TypeDateEffet oubli = TypeDateEffet::MakeAnnuel;
        oubli.AvecOubli = true;
        // The replaced resource is looked up under the genre of the new one, so both must be of
        // the same genre.
        TGenreRessourceEtNumeroDynArray membres{{AGenreRessource, ANumeroRessourceRemplacee}};
        for (const TypeGenreRessourceEtNumero &m :
             base.RequetesRessource->RessourcesDeRessourceParGenre(
                 oubli, AGenreRessource, ANumeroRessourceRemplacee, false, false, true, false))
            membres.append(m);
        for (const TypeGenreRessourceEtNumero &m : membres) {
            const TypeDomaine d =
                rcr.DomaineDeRessourceDansCours(m.Genre, m.Numero, ANumeroCours, comptees);
            if (d <= periodes) partants.Add(m);
        }
    }
    const auto reste = [&](G AGenre, uint32_t ANumero) {
        return !partants.Contains(TypeGenreRessourceEtNumero(AGenre, ANumero));
    };
    const TCardinalDynArray parties =
        rcr.RessourcesDuCours(ANumeroCours, G::PartieDivision, DomainePlein, false, true);
    const TCardinalDynArray groupes =
        rcr.RessourcesDuCours(ANumeroCours, G::Groupe, DomainePlein, false, true);
    // The course counts as variable-size when it has at least one part or group and all of them
    // are variable-size. An empty course, or one with whole classes only, gives false.
    bool coursGaev = !parties.isEmpty() || !groupes.isEmpty();
    for (const uint32_t p : parties) coursGaev &= gaev(G::PartieDivision, p);
    for (const uint32_t g : groupes) coursGaev &= gaev(G::Groupe, g);
    bool restant = false;
    TypeEnsembleCardinal rassemblees;
    if (coursGaev) {
        for (const uint32_t p :
             rcr.RessourcesDuCours(ANumeroCours, G::PartieDivision, ADomaine, false, true)) {
            if (!reste(G::PartieDivision, p)) continue;
            restant = true;
            // Gathers the other parts of each class that remains represented. If part 1 of a class
            // with parts 1, 2 and 3 stays, then 2 and 3 may not come in, while 1 itself is still
            // accepted.
            for (const uint32_t autre : base.XiPartieDeClasse->PartiesDeLaClasse(
                     base.XiPartieDeClasse->GetNumeroClasse(p)))
                if (autre != p) rassemblees.Add(autre);
        }
    } else {
        // Here what stays is sought over the whole year and among all three genres, since a fixed
        // course only has to settle the question of kind.
        for (const G genre : {G::Groupe, G::Classe, G::PartieDivision})
            for (const uint32_t r :
                 rcr.RessourcesDuCours(ANumeroCours, genre, DomainePlein, false, true))
                restant |= reste(genre, r);
    }
    // Once nothing else stays, the newcomer alone sets the kind of the course.
    if (!restant) return true;
    if (gaev(AGenreRessource, ANumeroRessource) != coursGaev) return false;
    if (!coursGaev || rassemblees.Count() == 0) return true;
    if (AGenreRessource == G::Groupe) {
        // A group is judged by its parts: a single one from the gathered set would put two parts
        // of a class in the course.
        for (const uint32_t p : composantes.PartiesDuGroupe(ANumeroRessource))
            if (rassemblees.Contains(p)) return false;
        return true;
    }
    // Only a part can reach this line: a whole class was already refused by the comparison of
    // kinds, and groups have returned above.
    return !(AGenreRessource == G::PartieDivision && rassemblees.Contains(ANumeroRessource));
}
