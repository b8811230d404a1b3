// Carrying the arrangements of a course (cancellations, substitute links, contents and
// labels) over some weeks onto another course: a split or merge, a father's children
// reorganised, a history copy.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/ServicesAutourDesCours.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"

#include <utility>

// Moves or copies what was arranged on one course over a set of weeks to another course, in a
// direction fixed by the transfer mode. The public entry first checks that the two courses suit
// the mode, then reduces the request to source and target pairs, either the two courses themselves
// or their matching children. Inside one transaction it reads the labels, carries the
// cancellations, adds the target's public holidays, carries the substitute links and, in two
// modes, the contents, then recreates the labels. The cancellation and substitute steps both ask
// the same predicate whether the source must give up the weeks it passes on.
TAV_RESSOURCE(ServiceSubstitutTransferts, RS_ParentesDifferentes,
              "Transfert mode std entre cours de parentés différentes")
TAV_RESSOURCE(ServiceSubstitutTransferts, RS_ModeIncompatible,
              "TransfererAmenagementsCours : mode incompatible avec parentés")
TAV_RESSOURCE(ServiceSubstitutTransferts, RS_FilsNonFils,
              "Transfert mode fils entre cours non fils")
TAV_RESSOURCE(ServiceSubstitutTransferts, RS_HistorisationNonHistorique,
              "Transfert mode historisation vers cours non historique")

namespace {

// The modes in which the source keeps what it had: the targets receive copies.
bool SourceConserve(TypeTransfertAmenagements AMode) {
    // A mode missing from this test counts as a move, so the transfer methods take the weeks away
    // from the source.
    return AMode == cTransfertCopie1erFilsVersFreres || AMode == cTransfertsFilsVersPere;
}

// The first teacher of the course over ADomaine; 0 when it has none.
uint32_t PremierProfesseur(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    const TCardinalDynArray r = ABase.XiRelationCoursRessource->RelationsDuCoursDeGenreSurDomaine(
        ACours, TypeGenreRessource::Professeur, ADomaine);
    return r.isEmpty() ? 0 : ABase.XiRelationCoursRessource->GetExistant(r.first()).NumeroRessource;
}

// Throws EArgumentInvalide when the pair does not fit the mode. It runs before the transaction
// opens, so a refusal leaves nothing written.
void VerifierModeTransfert(const TypeCours &ASource, const TypeCours &ACible,
                           TypeTransfertAmenagements AMode) {
    const TChaineRessource *refus = nullptr;
    // There is no default case: a mode without its own case leaves refus null and is accepted
    // unchecked.
    switch (AMode) {
    case cTransfertFractionnementCompactage:
        if (ASource.Parente != ACible.Parente)
            refus = &ServiceSubstitutTransferts_RS_ParentesDifferentes;
        break;
    case cTransfertPereVers1erFils:
        if (ASource.Parente != CoursPere || ACible.Parente != CoursFils)
            refus = &ServiceSubstitutTransferts_RS_ModeIncompatible;
        break;
    case cTransfertCopie1erFilsVersFreres:
        if (ASource.Parente != CoursFils || ACible.Parente != CoursFils)
            refus = &ServiceSubstitutTransferts_RS_FilsNonFils;
        break;
    // Only the target's status counts here; parentage is not compared, so a father source is
    // accepted too.
    case cTransfertHistorisation:
        if (ACible.StatutCours != EnseignementHistorique)
            refus = &ServiceSubstitutTransferts_RS_HistorisationNonHistorique;
        break;
    case cTransfertsFilsVersPere:
        if (ASource.Parente != CoursFils || ACible.Parente != CoursPere)
            refus = &ServiceSubstitutTransferts_RS_ModeIncompatible;
        break;
    }
    if (refus) throw EArgumentInvalide(ChargerChaineRessourceTraduite(*refus));
}

} // namespace

void TServiceSubstitutDirect::TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible,
                                                          TypeDomaine ADomaine,
                                                          TypeTransfertAmenagements AMode) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours source = LireCoursExistant(ASource);
    const TypeCours cible = LireCoursExistant(ACible);
    VerifierModeTransfert(source, cible, AMode);

    QList<std::pair<uint32_t, uint32_t>> paires;
    // Given the checks above, a father source reaches the else branch only when splitting or
    // merging, or in historisation. In the other modes the two courses form the single pair.
    if (source.Parente != CoursPere || AMode == cTransfertPereVers1erFils) {
        paires.append({ASource, ACible});
    } else {
        // A father's children go to the target's children of the same first teacher, place
        // and period.
        for (const uint32_t a : b.XiCours->CoursFilsDe(ASource)) {
            const uint32_t professeur = PremierProfesseur(b, a, DomainePlein);
            // 0 means no teacher. Without this skip, a child without a teacher would match target
            // children that have none either, since 0 == 0.
            if (professeur == 0) continue;
            for (const uint32_t f : b.XiCours->CoursFilsDe(ACible))
                if (PremierProfesseur(b, f, ADomaine) == professeur &&
                    b.XiCours->GetPlace(a) == b.XiCours->GetPlace(f) &&
                    b.XiCours->GetExistant(a).Periode == b.XiCours->GetExistant(f).Periode)
                    paires.append({a, f});
        }
    }

    TGardeTransaction transaction(OuvrirTransaction());
    // The labels are copied out before any transfer runs, already readdressed to the target, so
    // later changes to the source's rows cannot alter this list.
    QList<TypeRelationCoursEtiquette> etiquettes;
    for (const auto &[s, c] : paires)
        for (const uint32_t l : b.XiRelationCoursEtiquette->DeCoursSurDomaine(s, ADomaine)) {
            TypeRelationCoursEtiquette e = b.XiRelationCoursEtiquette->GetExistant(l);
            e.NumeroCours = c;
            etiquettes.append(e);
        }
    for (const auto &[s, c] : paires) TransfererAnnulationsCours(s, c, ADomaine, AMode);
    if (AMode != cTransfertsFilsVersPere)
        for (const auto &[s, c] : paires) {
            // The target may be placed on other days than the source, so its holidays are worked
            // out from its own place, limited to the transferred weeks in which the target course
            // exists.
            const TypeDomaine feries = DomaineFerieDeLaPlace(b.XiCours->GetPlace(c), ADomaine) *
                                       b.XiCours->GetDomaineCours(c);
            if (!feries.EstVide())
                DonnerService<IServiceAnnulationCours>(b)->AjouterPourLeCours(c, cacJourFerie, 0,
                                                                              feries);
        }
    for (const auto &[s, c] : paires) {
        TransfererSubstitutsCours(s, c, ADomaine, AMode);
        // The last argument is true only for historisation. The other modes carry cancellations,
        // substitute links and labels but do not call this step.
        if (AMode == cTransfertFractionnementCompactage || AMode == cTransfertHistorisation)
            TransfererAmenagements(s, c, ADomaine, AMode == cTransfertHistorisation);
    }
    // The service stays null only when there are no labels, and then the loop below never runs.
    const TPtr<IServiceRelationCoursEtiquette> service =
        etiquettes.isEmpty() ? nullptr : DonnerService<IServiceRelationCoursEtiquette>(b);
    for (const TypeRelationCoursEtiquette &e : etiquettes) {
        // The contents' transfer may have given the target that label already.
        const uint32_t present =
            b.XiRelationCoursEtiquette->NumeroDeCoursEtCycle(e.NumeroCours, e.Cycle);
        if (present && b.XiRelationCoursEtiquette->GetExistant(present).NumeroEtiquetteCours ==
                           e.NumeroEtiquetteCours)
            continue;
        // A refused label is dropped on its own: the loop goes on and the transfers already made
        // are still validated.
        try {
            uint32_t cree = 0;
            service->Creer(e.NumeroCours, e.NumeroEtiquetteCours, e.Cycle, cree);
        } catch (const EResultatAnnulation &) {}
    }
    // Reached only when every step has finished; any exception not caught above leaves the method
    // before this call.
    transaction.Valider();
}

// Handles one pair, cutting each cancellation to the transferred weeks. A cancellation on weeks 3
// to 8 with a transfer over 5 to 12 gives 5 to 8: the target receives those and, in a moving mode,
// the source keeps 3 and 4.
void TServiceSubstitutDirect::TransfererAnnulationsCours(uint32_t ASource, uint32_t ACible,
                                                         TypeDomaine ADomaine,
                                                         TypeTransfertAmenagements AMode) {
    TBaseViVur &b = *BaseViVur();
    for (const uint32_t a : b.XiAnnulationCours->AnnulationsDuCours(ASource)) {
        const TypeAnnulationCours *r = b.XiAnnulationCours->Get(a);
        if (!r) continue;
        // Copied by value because the cause is still needed after ModifierDomaine has changed the
        // same record.
        const TypeAnnulationCours annulation = *r;
        const TypeDomaine semaines = annulation.DomaineAnnulation * ADomaine;
        if (semaines.EstVide()) continue;
        // ModifierDomaine takes the weeks to remove, then the weeks to add. Absences lose their
        // weeks here as well, although they are not recreated on the target.
        if (!SourceConserve(AMode))
            DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, semaines,
                                                                             TypeDomaine());
        // The target's own resources decide its absences.
        if (annulation.GenreCauseAnnulation != cacAbsence)
            DonnerService<IServiceAnnulationCours>(b)->AjouterPourLeCours(
                ACible, annulation.GenreCauseAnnulation, annulation.NumeroCauseAnnulation,
                semaines);
    }
}

// Handles one pair, link by link. A link reaching beyond the transferred weeks has its substitute
// split; one lying wholly inside them keeps its substitute, which is linked to the target as it
// stands.
void TServiceSubstitutDirect::TransfererSubstitutsCours(uint32_t ASource, uint32_t ACible,
                                                        TypeDomaine ADomaine,
                                                        TypeTransfertAmenagements AMode) {
    TBaseViVur &b = *BaseViVur();
    const TXiRelationCoursSubstitut &liens = *b.XiRelationCoursSubstitut;
    const TPtr<IServiceRelationCoursSubstitut> service =
        DonnerService<IServiceRelationCoursSubstitut>(b);
    const bool sourceHistorique =
        b.XiCours->GetExistant(ASource).StatutCours == EnseignementHistorique;
    for (const uint32_t l : liens.RelationsDuCoursNormal(ASource)) {
        const TypeRelationCoursSubstitut *r = liens.Get(l);
        if (!r) continue;
        const TypeRelationCoursSubstitut lien = *r;
        const uint32_t s = lien.NumeroCoursSubstitut;
        const TypeDomaine semaines = ADomaine * lien.Domaine;
        // From a historical source, links to substitutes that are historical themselves stay where
        // they are.
        if (semaines.EstVide() ||
            (sourceHistorique && b.XiCours->GetExistant(s).StatutCours == EnseignementHistorique))
            continue;
        uint32_t nouveau = 0;
        // With a link on weeks 3 to 10 and a transfer over 5 to 8, a new substitute is split off
        // for 5 to 8, and in a moving mode the source's link keeps 3, 4, 9 and 10.
        if (!(lien.Domaine <= ADomaine)) {
            // The split links the new course to the target.
            nouveau = FractionnerSubstitutNumero(s, semaines, ACible);
            if (!SourceConserve(AMode)) service->ModifierDomaine(l, ADomaine, TypeDomaine());
        } else {
            nouveau = s;
            if (!SourceConserve(AMode)) service->Supprimer(l);
            // If the target is already linked to this substitute, that link gains the weeks, so
            // the pair does not end up with a second link.
            if (const uint32_t existant = liens.RelationNormalSubstitut(ACible, s))
                service->ModifierDomaine(existant, TypeDomaine(), semaines);
            else {
                uint32_t cree = 0;
                service->Creer(ACible, s, semaines, cree);
            }
        }
        // Compaction comes last, once the links of source and target are settled; 0 means the
        // split returned no course to compact.
        if (nouveau != 0) CompacterSubstitut(nouveau);
    }
}
