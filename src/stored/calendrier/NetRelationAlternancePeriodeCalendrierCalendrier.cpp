/*
 * Defines how the table of links between an alternance, a calendar period and a calendar is
 * stored, and which links a base starts with. The References array pairs each number in memory
 * with its stored identifier and its target table, and the generic relation class uses it for
 * conversion. Instancier creates the table and declares the manager of its initial rows. That
 * manager first finds or creates the empty link, then adds the missing yearly links; both steps go
 * through CreerLien, so the rows are filled in one way.
 */
#include "stored/calendrier/NetRelationAlternancePeriodeCalendrierCalendrier.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"

#include "data/net/NetBase.h"

namespace {
using TRelationRAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;
using TNetRAPCC = TypeNetRelationAlternancePeriodeCalendrierCalendrier;
} // namespace

// The last flag is true for the alternance and the period and false for the calendar, because a
// calendar number of 0 is a normal value here: it means the default calendar.
const TReferenceVuz<TRelationRAPCC, TNetRAPCC>
    TDescriptionNetRelationAlternancePeriodeCalendrierCalendrier::References[3] = {
        {&TRelationRAPCC::NumeroAlternance, &TNetRAPCC::IdentAlternance,
         &TableVuz<&TBaseViVur::XiAlternance>, true},
        {&TRelationRAPCC::NumeroPeriodeCalendrier, &TNetRAPCC::IdentPeriode,
         &TableVuz<&TBaseViVur::XiPeriodeCalendrier>, true},
        {&TRelationRAPCC::NumeroCalendrier, &TNetRAPCC::IdentCalendrier,
         &TableVuz<&TBaseViVur::XiCalendrier>, false}};

namespace {

// The row operation of the link service's creation (IServiceRelationAlternancePeriode-
// CalendrierCalendrier.Creer): the table's default record with the four values.
uint32_t CreerLien(TXiRelationAlternancePeriodeCalendrierCalendrier &ALiens,
                   TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode,
                   uint32_t ACalendrier) {
    // The defaults are loaded before the assignments, which would otherwise be overwritten by
    // them.
    TRelationRAPCC r;
    ALiens.ValeursParDefautDe(r);
    r.OrigineCreation = AOrigine;
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    return ALiens.Creer(r);
}
} // namespace

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::
    CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiRelationAlternancePeriodeCalendrierCalendrier) return;
    auto &liens = *b->XiRelationAlternancePeriodeCalendrierCalendrier;
    // The row is looked up by its origin, or created when the lookup finds none. The two empty
    // arguments are the places where the class table passes a lookup by name and an adoption step.
    const uint32_t n = ArticleFixe(
        AVerificationSeule, [&] { return liens.NumeroRelationDOrigine(OCRAPCC_Vide); }, {}, {},
        [&] {
            return CreerLien(liens, OCRAPCC_Vide,
                             b->XiAlternance->NumeroAlternancePredefinie(OCA_Vide),
                             b->XiPeriodeCalendrier->NumeroPeriodePredefinie(), 0);
        });
    liens.SetNumeroRelationPredefinie(n);
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::
    CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b || !b->XiRelationAlternancePeriodeCalendrierCalendrier) return;
    auto &liens = *b->XiRelationAlternancePeriodeCalendrierCalendrier;
    // The row operations of the link service's yearly links of the default calendar
    // (IServiceRelationAlternancePeriodeCalendrierCalendrier.CreerAnnuellesCalendrier(0)): each
    // predefined alternance that covers the whole year or nothing gets its yearly link.
    const uint32_t annee = b->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    // Each kind is handled in its own Essayer call, and a result of 0 means that no link was
    // created for it.
    for (const TypeOrigineCreationAlternance genre : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
        Essayer([&]() -> uint32_t {
            const uint32_t x = b->XiAlternance->NumeroAlternancePredefinie(genre);
            if (x == 0 || !b->XiAlternance->Existe(x) || annee == 0) return 0;
            const TypeDomaine d = liens.DomaineAlternance(x);
            // An empty domain and DomainePlein both pass; a domain covering only part of the year
            // returns 0, so that alternance gets no yearly link.
            if (!d.EstVide() && d != DomainePlein) return 0;
            // A link already present for this alternance, the year and calendar 0 ends the step,
            // so running this again adds no duplicate.
            if (liens.NumeroRelationAlternancePeriodeCalendrier(x, annee, 0)) return 0;
            return CreerLien(liens, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, x, annee, 0);
        });
}

TNetXi *TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(TNetBase &ABase,
                                                                                uint32_t ATaille,
                                                                                uint8_t AOption) {
    // The empty TypeVersion sets no minimum version.
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetRelationAlternancePeriodeCalendrierCalendrier>(),
                            TXiRelationAlternancePeriodeCalendrierCalendrier::ClassType(),
                            QStringLiteral("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
                            TypeVersion{}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationAlternancePeriodeCalendrierCalendrier::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier>(
            ABase.BaseXi(), QStringLiteral("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER")));
    return net;
}
