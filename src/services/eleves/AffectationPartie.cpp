// The guarded entry of a pupil into a class part, and the part forms built on it.

#include "services/contrats/ServicesGestionParties.h"
#include "services/contrats/ServicesNotationEleve.h"
#include "services/eleves/CadreRessourcesDeleve.h"
#include "services/eleves/PartiesEleve.h"
#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ResultatOperationTableau.h"

#include "verify/contrats/ServiceAnnulationCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCompetence.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesSubstituts.h"

#include <optional>

// Enters pupils into class parts over dates or weeks, and takes them out again.
// EvaluerAjoutDansPartie works out in a trial transaction what stands in the way: dates, class,
// other parts, marks. AffecterLEleveALaPartie turns that verdict into exceptions according to the
// options, then writes the part relation, makes room among the courses and validates its cadre
// last. The single, array and week-domain entries all come down to that method. The bulk forms
// gather failures item by item in a result object, which also decides whether the loop goes on.
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieEleveAjout,
              "Les parties de type \"élève\" ne sont pas modifiables.")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_DatesPresenceIncoherentes,
              "Dates de présence dans l'établissement incohérentes")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieSansClasse,
              "Ajout élève dans Partie : Pas de classe et on n'autorise pas à affecter")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieMauvaiseClasse,
              "Ajout élève dans Partie : Elève pas de la bonne classe")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieSubstituts,
              "Ajout élève dans Partie : Présence de substituts et substitus bloquants")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartiesGenantes,
              "Ajout élève dans Partie : Parties non GAEV génantes")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieNotes,
              "Ajout élève dans Partie : Présence de notes et refus suppression notes")
TAV_RESSOURCE(ServiceVuz_GestionRessourcesDEleve, RS_PartieNotesSubstituts,
              "Ajout élève dans Partie : Présence de notes pour substituts et refus suppression "
              "notes")

using namespace GestionRessourcesEleve;

namespace {

// Keeps the list free of duplicates, in order of first sight. The same part can turn up for
// several intervals, and the same pillar for several groups.
void AjouterSiAbsente(TCardinalDynArray &ANumeros, uint32_t ANumero) {
    if (!ANumeros.contains(ANumero)) ANumeros.append(ANumero);
}

} // namespace

// Takes the latest date over every pairing of part and period. 0.0 stands for no mark at all,
// which is also what an empty list of parts or periods gives; callers test for it with != 0.0.
TDateTime TServiceGestionRessourcesDeleve::DerniereDateNoteOuEvaluation(
    uint32_t AEleve, std::span<const uint32_t> AParties,
    std::span<const TypeIntervalDateTime> APeriodes) const {
    TDateTime r = 0.0;
    for (const uint32_t p : AParties)
        for (const TypeIntervalDateTime &i : APeriodes)
            r = std::max(r, DerniereNoteDansPartie(AEleve, p, i.DateDebut, i.DateFin));
    return r;
}

// Fills the verdict in stages and returns at the first stage that settles it: presence dates, then
// class, then days left to add, then other parts and marks. After an early return the later fields
// keep their defaults, so an empty PartiesGenantes proves nothing when SansClasse or
// MauvaiseClasse is set.
TypeEvaluationAjoutDansPartie TServiceGestionRessourcesDeleve::EvaluerAjoutDansPartie(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterPartiel) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    TypeEvaluationAjoutDansPartie r;
    // A trial: whatever the link checks leave, nothing of it is kept.
    TGardeTransaction essai(OuvrirTransaction());
    // Worked on as copies, so that the dates asked for remain available for the DatesReduites
    // comparison below.
    TDateTime d1 = ADateDebut, d2 = ADateFin;
    try {
        VerifierDatesPresenceEleve(ANumeroEleve, false, d1, d2);
    } catch (const EErreurDatesIncoherentes &) {
        r.Incoherent = true;
    } catch (const EErreurEleveSortieEtablissement &) {
        r.Incoherent = true;
    }
    if (r.Incoherent) return r;

    const TDateTime premiere = Jour(base.ParametresAnnee->GetPremiereDate());
    const TDateTime derniere = Jour(base.ParametresAnnee->GetDerniereDate());
    const TDateTime debutDemande = Jour(ADateDebut), finDemande = Jour(ADateFin);
    // True when the pupil's presence cut the request short. A start of 0.0 means the first day of
    // the year and an end from DateInfinie on means the last, so each is compared with that bound.
    // Asking from day 10 of the year and getting d1 at day 15 counts as reduced; a non-zero start
    // before the year begins, or a finite end after it closes, does not.
    r.DatesReduites = (debutDemande == 0.0 && d1 != premiere) ||
                      (debutDemande >= premiere && debutDemande < d1) ||
                      (ADateFin >= DateInfinie && d2 != derniere) ||
                      (finDemande <= derniere && finDemande != d2);

    const uint32_t classe = parties.GetNumeroClasse(ANumeroPartie);
    const TIntervalDatetimeDynArray dansClasse = Periodes(
        relations,
        relations.RelationsDEleveEtRessourceEntreDates(ANumeroEleve, G::Classe, classe, d1, d2), d1,
        d2);
    const TCardinalDynArray classes =
        relations.RessourcesDEleveEntreDates(G::Classe, ANumeroEleve, d1, d2);
    // Full cover means one single period running exactly from d1 to d2. A pupil who joins the
    // class midway, or leaves and comes back, fails this test.
    const bool toutDansClasse = dansClasse.size() == 1 && dansClasse.first().DateDebut == d1 &&
                                dansClasse.first().DateFin == d2;
    // For a part of class A: no class at all gives SansClasse, and B alone gives MauvaiseClasse. A
    // then B gives Partiel if AAccepterPartiel is set, MauvaiseClasse otherwise. A alone but for
    // only some of the days is decided the same way by the last branch.
    if (classes.isEmpty())
        r.SansClasse = true;
    else if (classes.size() == 1 && classes.first() != classe)
        r.MauvaiseClasse = true;
    else if (classes.size() > 1 && (!AAccepterPartiel || !classes.contains(classe)))
        r.MauvaiseClasse = true;
    else if (!toutDansClasse) {
        if (AAccepterPartiel)
            r.Partiel = true;
        else
            r.MauvaiseClasse = true;
    }
    // Partiel does not stop here: the rest of the evaluation simply works on the days spent in the
    // class.
    if (r.SansClasse || r.MauvaiseClasse) return r;

    const TIntervalDatetimeDynArray dejaDansPartie =
        Periodes(relations,
                 relations.RelationsDEleveEtRessourceEntreDates(ANumeroEleve, G::PartieDivision,
                                                                ANumeroPartie, d1, d2),
                 d1, d2);
    // Conflicts are looked for only on days that would really be added. With the class held from
    // day 1 to 100 and the part already held up to day 40, only what follows day 40 is examined; a
    // pupil already in the part throughout gets an empty verdict.
    const TIntervalDatetimeDynArray aAjouter = SoustraireIntervalles(dansClasse, dejaDansPartie);
    if (aAjouter.isEmpty()) return r;

    // Outside a GAEV partition the pupil may hold several parts at once, so each other part is
    // tested for whether it can be linked with this one.
    if (!parties.EstDePartitionGaev(ANumeroPartie)) {
        const TPtr<IServiceIntegriteGestionParties> liens =
            DonnerService<IServiceIntegriteGestionParties>(base);
        for (const TypeIntervalDateTime &i : aAjouter) {
            const TCardinalDynArray classesDeI = relations.RessourcesDEleveEntreDates(
                G::Classe, ANumeroEleve, i.DateDebut, i.DateFin);
            for (const uint32_t q : relations.RessourcesDEleveEntreDates(
                     G::PartieDivision, ANumeroEleve, i.DateDebut, i.DateFin)) {
                // Leaves out the target itself, parts that no longer exist, and parts of a class
                // the pupil does not attend during this interval.
                if (q == ANumeroPartie || !parties.Existe(q) ||
                    !classesDeI.contains(parties.GetNumeroClasse(q)))
                    continue;
                for (const TypeIntervalDateTime &j :
                     Periodes(relations,
                              relations.RelationsDEleveEtRessourceEntreDates(
                                  ANumeroEleve, G::PartieDivision, q, i.DateDebut, i.DateFin),
                              i.DateDebut, i.DateFin)) {
                    TIntervalDatetimeDynArray substituts;
                    // The link is tested only over j, the days when the pupil holds q within the
                    // interval to add, not over the whole request.
                    const TypeMotifsRefusLien motifs = liens->TesterLienPartiesEntreDatesDetail(
                        q, ANumeroPartie, j.DateDebut, j.DateFin, substituts);
                    if (motifs == 0) continue;
                    const TypeIntervalDateTime jj[] = {j};
                    // An exact comparison: only a refusal due to substitutes and nothing else goes
                    // to the lists that an option can override. Any other non-zero value makes the
                    // part an obstacle.
                    if (motifs == MRL_CoursSubstituts) {
                        AjouterSiAbsente(r.PartiesSubstituts, q);
                        // Only the days of j that the substitutes touch are kept, whereas an
                        // obstructing part below has the whole of j recorded.
                        r.PeriodesSubstituts.append(IntersecterIntervalles(jj, substituts));
                        r.PeriodesSubstituts = NormaliserIntervalles(r.PeriodesSubstituts);
                    } else {
                        AjouterSiAbsente(r.PartiesGenantes, q);
                        r.PeriodesGenantes.append(j);
                        r.PeriodesGenantes = NormaliserIntervalles(r.PeriodesGenantes);
                    }
                }
            }
        }
    } else {
        // In a GAEV partition the parts exclude one another, so any sister part held during the
        // interval is listed without a link test. The caller takes this list as the parts to
        // leave, not as a refusal.
        for (const TypeIntervalDateTime &i : aAjouter)
            for (const uint32_t q : parties.AutresPartiesDeLaPartition(ANumeroPartie))
                if (relations.EleveEstDansRessourceEntreDates(ANumeroEleve, G::PartieDivision, q,
                                                              i.DateDebut, i.DateFin))
                    AjouterSiAbsente(r.PartiesGenantes, q);
    }
    // Marks are sought in the conflicting parts, over the days to add. A part listed in neither
    // group does not contribute, whatever marks the pupil has there.
    r.DerniereNote = DerniereDateNoteOuEvaluation(ANumeroEleve, r.PartiesGenantes, aAjouter);
    r.DerniereNoteSubstituts =
        DerniereDateNoteOuEvaluation(ANumeroEleve, r.PartiesSubstituts, aAjouter);
    return r;
}

// Checks first, writes afterwards, all inside one cadre validated on the last line; an exception
// on the way leaves it unvalidated. AVerificationComplete set to false limits the checks on a
// non-GAEV part to whether the pupil has a class over the dates.
void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartie(uint32_t AEleve, uint32_t APartie,
                                                              TDateTime ADebut, TDateTime AFin,
                                                              O AOptions,
                                                              bool AVerificationComplete) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    parties.VerifierExistence(APartie);
    base.XiEleve->VerifierExistence(AEleve);
    const bool gaev = parties.EstDePartitionGaev(APartie);
    TCadre cadre(OuvrirTransaction(), base);
    // No option is consulted here: a part generated for a pupil is refused even to a caller who
    // forces everything else.
    if (parties.EstGenereeParEleve(APartie))
        throw EErreurRessourceGAPEleve(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieEleveAjout));
    TDateTime d1 = ADebut, d2 = AFin;
    // Not caught here, unlike in the evaluation: incoherent dates or a pupil who has left end the
    // call with the original exception.
    VerifierDatesPresenceEleve(AEleve, false, d1, d2);

    TypeEvaluationAjoutDansPartie e;
    // A GAEV part takes the full evaluation even when the light one is asked for, because the
    // removal further down needs the list of sister parts in PartiesGenantes.
    if (!AVerificationComplete && !gaev)
        e.SansClasse = !relations.EleveAUneClasseEntreDates(AEleve, d1, d2);
    else {
        e = EvaluerAjoutDansPartie(AEleve, APartie, d1, d2,
                                   AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse));
        if (e.Incoherent)
            throw EErreurDatesIncoherentes(
                Texte(ServiceVuz_GestionRessourcesDEleve_RS_DatesPresenceIncoherentes));
    }
    const bool forcer = AOptions.Contient(OCRE_ForcerSuppressionNotes);
    // With the option set, the missing class is not an error but is put right below, before the
    // part is written.
    if (e.SansClasse && !AOptions.Contient(OCRE_AffecterEleveSiSansClasse))
        throw EErreurSansClasse(Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieSansClasse));
    // No option lifts this one. A Partiel verdict raises nothing, since the rows written below are
    // confined to the days spent in the class.
    if (e.MauvaiseClasse)
        throw EErreurClasse(Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieMauvaiseClasse));
    if (!e.PartiesSubstituts.isEmpty() && !AOptions.Contient(OCRE_SubstitutsNonBloquants) && !gaev)
        throw EErreurCoursSubstitutsBloquants(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieSubstituts));
    if (!e.PartiesGenantes.isEmpty() && !gaev)
        throw EErreurCoursAnnulablesBloquants(
            Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartiesGenantes));
    // In practice this concerns GAEV parts: elsewhere DerniereNote comes from PartiesGenantes, and
    // a non-empty list has already thrown just above. The marks are those the pupil would lose on
    // leaving the sister parts.
    if (e.DerniereNote != 0.0 && !forcer)
        throw EErreurNote(Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieNotes));
    // The counterpart for non-GAEV parts, reached with substitutes in the way only when
    // OCRE_SubstitutsNonBloquants let them through.
    if (e.DerniereNoteSubstituts != 0.0 && !forcer)
        throw EErreurNote(Texte(ServiceVuz_GestionRessourcesDEleve_RS_PartieNotesSubstituts));

    const uint32_t classe = parties.GetNumeroClasse(APartie);
    // Must come before aAjouter is computed. That list is read from the class relations, so
    // without the class entry it would be empty and no part row would be written.
    if (e.SansClasse && AOptions.Contient(OCRE_AffecterEleveSiSansClasse)) {
        TIntervalDatetimeDynArray periodes;
        AffecterLEleveALaClasseEntreLesDates(AEleve, classe, d1, d2, AOptions, periodes);
    }
    // Days already held in the part are not subtracted here, unlike in the evaluation; the writing
    // loop absorbs the existing rows instead.
    const TIntervalDatetimeDynArray aAjouter = Periodes(
        relations,
        relations.RelationsDEleveEtRessourceEntreDates(AEleve, G::Classe, classe, d1, d2), d1, d2);

    if (gaev) {
        // He leaves the other parts of the partition, and their marks with them.
        const O seulementForcer = SeulementForcer(AOptions);
        TCardinalDynArray autres = e.PartiesGenantes;
        autres.append(e.PartiesSubstituts);
        for (const uint32_t q : autres)
            for (const TypeIntervalDateTime &i : aAjouter)
                EnleverLEleveDeLaPartieEntreLesDates(AEleve, q, i.DateDebut, i.DateFin,
                                                     seulementForcer);
    } else if (AOptions.Contient(OCRE_SubstitutsNonBloquants) &&
               (!e.PartiesSubstituts.isEmpty() || !AVerificationComplete)) {
        // After a light check PartiesSubstituts is empty because nothing filled it, not because
        // there is no conflict. The condition therefore also lets that case in.
        for (const TypeIntervalDateTime &i : aAjouter) ForcerLiensSubstituts(AEleve, APartie, i);
    }

    for (const TypeIntervalDateTime &i : aAjouter) {
        // Looks one day further on each side to catch rows that merely touch the interval. With a
        // row for days 1 to 10 and an interval from 11 to 20, the search from 10 to 21 finds it,
        // and a single row from 1 to 20 replaces it.
        const TCardinalDynArray lignes = relations.RelationsDEleveEtRessourceEntreDates(
            AEleve, G::PartieDivision, APartie, i.DateDebut - 1, i.DateFin + 1);
        TDateTime premier = i.DateDebut, dernier = i.DateFin;
        for (const uint32_t l : lignes) {
            premier = std::min(premier, relations.GetExistant(l).DateDebut);
            dernier = std::max(dernier, relations.GetExistant(l).DateFin);
        }
        // Deleted only once all their dates have been read, and before the wider row is created,
        // so that the old rows and the new one do not overlap.
        for (const uint32_t l : lignes) Relations()->Detruire(l);
        Creer(G::PartieDivision, APartie, AEleve, premier, dernier);
    }
    FusionnerRelationsContigues(AEleve, G::PartieDivision, APartie, d1, d2);
    AnnulerCoursPourFairePlace(APartie, d1, d2, cadre.Substitut());
    Notifier(gaev ? 2 : 3);
    // The foreign-language pillars the part's groups cover.
    TCardinalDynArray piliers;
    const TCardinalDynArray groupes =
        base.XiRelationGroupeComposante->GroupesDeComposante(G::PartieDivision, APartie);
    // The language pillars are fetched only if the part has groups; otherwise there is nothing to
    // pair them with.
    const TCardinalDynArray langues =
        groupes.isEmpty() ? TCardinalDynArray() : base.XiPilierDeCompetence->PiliersLVE().Items();
    for (const uint32_t g : groupes)
        for (const uint32_t p : langues)
            if (base.RequetesCompetence->GroupeAPilier(g, p)) AjouterSiAbsente(piliers, p);
    // The service is requested only when there is a pillar to add, so a part without any does not
    // depend on it.
    if (!piliers.isEmpty())
        DonnerService<IServiceRelationElevePilierDeCompetence>(base)->AjouterLVE(AEleve, piliers);
    cadre.Valider();
}

// Walks the pupil's other parts with the same filters as the evaluation, but calls the verifying
// form of the link service with its last argument true. Nothing it returns is read here, so a
// failure can reach the caller only as an exception.
void TServiceGestionRessourcesDeleve::ForcerLiensSubstituts(
    uint32_t AEleve, uint32_t APartie, const TypeIntervalDateTime &AIntervalle) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationRessourceEleve &relations = *base.XiRelationRessourceEleve;
    const TXiPartieDeClasse &parties = *base.XiPartieDeClasse;
    const TPtr<IServiceIntegriteGestionParties> liens =
        DonnerService<IServiceIntegriteGestionParties>(base);
    const TCardinalDynArray classes = relations.RessourcesDEleveEntreDates(
        G::Classe, AEleve, AIntervalle.DateDebut, AIntervalle.DateFin);
    for (const uint32_t q : relations.RessourcesDEleveEntreDates(
             G::PartieDivision, AEleve, AIntervalle.DateDebut, AIntervalle.DateFin)) {
        if (q == APartie || !parties.Existe(q) || !classes.contains(parties.GetNumeroClasse(q)))
            continue;
        for (const TypeIntervalDateTime &j :
             Periodes(relations,
                      relations.RelationsDEleveEtRessourceEntreDates(
                          AEleve, G::PartieDivision, q, AIntervalle.DateDebut, AIntervalle.DateFin),
                      AIntervalle.DateDebut, AIntervalle.DateFin))
            liens->VerifierLienPartiesEntreDates(q, APartie, j.DateDebut, j.DateFin, true);
    }
}

// The part's courses over the dates take the making-room cancellation over the weeks they are
// not held as planned, less those already cancelled for that cause. Nothing without a
// cancellation service.
void TServiceGestionRessourcesDeleve::AnnulerCoursPourFairePlace(uint32_t APartie, TDateTime ADebut,
                                                                 TDateTime AFin,
                                                                 IServiceSubstitut &ASubstitut) {
    TBaseViVur &base = *BaseViVur();
    TPtr<IServiceAnnulationCours> annulations;
    if (!TrouverService(base, annulations)) return;
    // Bounded by the school year, because the dates received may be open-ended.
    const TypeDomaine semaines = base.RequetesDatesCycles->DomaineEntreDates(
        std::max(ADebut, Jour(base.ParametresAnnee->GetPremiereDate())),
        std::min(AFin, Jour(base.ParametresAnnee->GetDerniereDate())));
    const TXiAnnulationCours &lignes = *base.XiAnnulationCours;
    for (const uint32_t cours : base.XiRelationCoursRessource->CoursDeRessource(
             G::PartieDivision, APartie, TypeEnsembleStatut::Plein(), semaines, TypeParentesCours(),
             false)) {
        // The weeks computed above only select the courses; the weeks not held are asked for over
        // the full domain.
        TypeDomaine w = base.RequetesSubstituts->DomaineCoursNonAssure(
            cours, DomainePlein, TypeCausesAnnulationCours::Plein());
        // Removes the weeks that already carry this cause. If weeks 3, 4 and 5 are not held and 4
        // is already cancelled to make room, w ends up as 3 and 5. Cancellations for other causes
        // are left in.
        for (const uint32_t a : lignes.AnnulationsDuCours(cours))
            if (lignes.EstAnnulationDeCause(a, cacPourFairePlace))
                w = w - lignes.GetDomaineAnnulation(a);
        // Avoids adding a cancellation that covers no week, as happens when the same part is
        // entered a second time.
        if (w.EstVide()) continue;
        annulations->AjouterPourLeCours(cours, cacPourFairePlace, 0, w);
        // Given the same weeks as the new cancellation, so the caller's substitute service stays
        // in step with it.
        ASubstitut.MettreAJourAnnulationsPourFairePlace(w);
    }
}

// --- the part operations ---

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroPartie,
                                                                           TDateTime ADateDebut,
                                                                           TDateTime ADateFin,
                                                                           O AOptionsChangement) {
    AffecterLEleveALaPartie(ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin, AOptionsChangement,
                            true);
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDEleveALaPartieEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TDateTime ADebut,
    TDateTime AFin, O AOptions, TypeOptionOperationTableau AOption) {
    // Every pupil goes through the full checks in a cadre of his own. XiEleve is passed because
    // the items of the array are pupil numbers.
    return Tableau(ATableauEleves, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       AffecterLEleveALaPartie(AEleve, ANumeroPartie, ADebut, AFin, AOptions, true);
                   });
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxPartiesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> ATableauParties, TDateTime ADateDebut,
    TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) {
    // Here the items are parts. Of two incompatible parts in the array, whichever is entered
    // second is checked against the first.
    return Tableau(ATableauParties, AOption, CreerResultatModificationTableauPartielle(false),
                   BaseViVur()->XiPartieDeClasse, [&](uint32_t APartie) {
                       AffecterLEleveALaPartie(ANumeroEleve, APartie, ADateDebut, ADateFin,
                                               AOptionsChangement, true);
                   });
}

// Turns a set of weeks into date intervals and calls ASuite once for each, so weeks that form one
// interval are handled in one go. An empty set should lead to no call.
void TServiceGestionRessourcesDeleve::ParcourirSuitesDeSemaines(
    TypeNumerosCycles ADomaine, const std::function<void(TDateTime, TDateTime)> &ASuite) const {
    TBaseViVur &base = *BaseViVur();
    const TDateTime derniere = Jour(base.ParametresAnnee->GetDerniereDate());
    TypeDomaine domaine;
    // The counter is wider than the uint8_t ordinal, so it can step past OrdinalDernier and end
    // the loop even if that were the largest byte value.
    for (int32_t w = TypeNumerosCycles::OrdinalPremier; w <= TypeNumerosCycles::OrdinalDernier; ++w)
        if (ADomaine.Contient(uint8_t(w))) domaine.AjouterCycle(uint32_t(w));
    for (const TypeIntervalDateTime &i :
         base.RequetesDatesCycles->IntervallesDuDomaine(domaine).Items()) {
        ASuite(i.DateDebut, i.DateFin);
        // Tested after the call: the interval that reaches the last day of the year is still
        // handled, and those after it are dropped.
        if (Jour(i.DateFin) >= derniere) break;
    }
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
    O AOptionsChangement) {
    TBaseViVur &base = *BaseViVur();
    base.XiEleve->VerifierExistence(ANumeroEleve);
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartie);
    // An outer cadre around all the intervals, each of which opens its own. If a later one throws,
    // this one is not validated, so the pupil is not left entered for only part of the domain.
    TCadre cadre(OuvrirTransaction(), base);
    ParcourirSuitesDeSemaines(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartie, APremier, ADernier,
                                             AOptionsChangement);
    });
    cadre.Valider();
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauElevesALaPartieSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    // The unit of success is the pupil over the whole domain, not the single interval.
    return Tableau(ATableauEleves, AOption, CreerResultatCreationTableauPartielle(false),
                   BaseViVur()->XiEleve, [&](uint32_t AEleve) {
                       AffecterLEleveALaPartieSurLeDomaine(AEleve, ANumeroPartie, ADomaine,
                                                           AOptionsChangement);
                   });
}

TPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverLesElevesDesPartiesEntreLesDates(
    const TypePartiesDEleveDynArray &APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
    O AOptionsChangement, TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    // Whatever the caller passed, this option does not reach the removals.
    const O options = SansOption(AOptionsChangement, OCRE_ForcerModificationGAPEleve);
    std::optional<TGardeTransaction> transaction;
    // One transaction spans all the pupils only when an error must undo everything. With the other
    // options none is opened at this level.
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    TVerrouSubstitut verrou(base);
    const TPtr<IEditionResultatOperationTableau> resultat =
        CreerResultatModificationTableauPartielle(false);
    resultat->DefinirTable(base.XiEleve);
    for (const TypePartiesDEleve &e : APartiesEleves) {
        TPtr<IResultat> r;
        try {
            r = Tableau(e.ListeParties, AOption, CreerResultatModificationTableauPartielle(false),
                        base.XiPartieDeClasse, [&](uint32_t APartie) {
                            EnleverLEleveDeLaPartieEntreLesDates(e.NumeroEleve, APartie, ADateDebut,
                                                                 ADateFin, options);
                        });
        } catch (const std::exception &x) {
            // After an exception r was not assigned, so the loop moves on without reaching
            // EnregistrerResultat.
            if (!resultat->EnregistrerException(x, e.NumeroEleve, AOption)) break;
            continue;
        }
        if (!resultat->EnregistrerResultat(r, e.NumeroEleve, AOption)) break;
    }
    // Released before the final result is built. The transaction is validated only after that, so
    // an exception from ResultatFinal leaves it unvalidated.
    verrou.Liberer();
    TPtr<IResultat> r = resultat->ResultatFinal(AOption);
    if (transaction) transaction->Valider();
    return r;
}

TPtr<IResultat>
TServiceGestionRessourcesDeleve::ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse,
                                                           TypeNumerosCycles ADomaine, O AOptions,
                                                           TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    base.XiPartieDeClasse->VerifierExistence(ANumeroPartieDeClasse);
    const O options = SeulementForcer(AOptions);
    const TPtr<IEditionResultatOperationTableau> resultat =
        CreerResultatModificationTableauPartielle(false);
    resultat->DefinirTable(base.XiEleve);
    // The callback returns nothing and cannot stop the walk over the weeks. Once this flag is set,
    // the remaining intervals return at once.
    bool arret = false;
    ParcourirSuitesDeSemaines(ADomaine, [&](TDateTime APremier, TDateTime ADernier) {
        // A generated part deleted once empty has no pupil left to remove.
        if (arret || !base.XiPartieDeClasse->Existe(ANumeroPartieDeClasse)) return;
        // The pupils are read afresh for each interval. One who is in the part during two
        // intervals is removed twice and counts as two successes.
        for (const uint32_t e : base.XiRelationRessourceEleve->ElevesDeRessourceEntreDates(
                 ANumeroPartieDeClasse, G::PartieDivision, APremier, ADernier)) {
            bool continuer = true;
            try {
                EnleverLEleveDeLaPartieEntreLesDates(e, ANumeroPartieDeClasse, APremier, ADernier,
                                                     options);
                resultat->AjouterSucces();
            } catch (const std::exception &x) {
                continuer = resultat->EnregistrerException(x, e, AOption);
            }
            if (!continuer) {
                arret = true;
                return;
            }
        }
    });
    return resultat->ResultatFinal(AOption);
}

// Empties the parts one by one and files each result under its part number.
// ViderLaPartieSurLeDomaine opens no transaction of its own, so undoing everything on error rests
// on the one opened here.
TPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesSurLeDomaine(
    std::span<const uint32_t> ATableauParties, TypeNumerosCycles ADomaine, O AOptions,
    TypeOptionOperationTableau AOption) {
    TBaseViVur &base = *BaseViVur();
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction());
    TVerrouSubstitut verrou(base);
    const TPtr<IEditionResultatOperationTableau> resultat =
        CreerResultatModificationTableauPartielle(false);
    resultat->DefinirTable(base.XiPartieDeClasse);
    for (const uint32_t p : ATableauParties) {
        TPtr<IResultat> r;
        try {
            r = ViderLaPartieSurLeDomaine(p, ADomaine, AOptions, AOption);
        } catch (const std::exception &x) {
            // Catches what ViderLaPartieSurLeDomaine throws outside its own loop, such as for a
            // part number that does not exist, and records it against that part.
            if (!resultat->EnregistrerException(x, p, AOption)) break;
            continue;
        }
        if (!resultat->EnregistrerResultat(r, p, AOption)) break;
    }
    verrou.Liberer();
    TPtr<IResultat> r = resultat->ResultatFinal(AOption);
    if (transaction) transaction->Valider();
    return r;
}
