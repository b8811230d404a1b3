/*
 * Creates the stored table of alternances and the manager that guarantees its reserved rows. The
 * manager works from a local table of five origins: it looks each one up, makes the row if
 * allowed, and records the resulting number in the alternance table. Codes and numerators depend
 * on the year and grid settings at the time of the call.
 */
#include "stored/cours/NetAlternance.h"

#include "stored/socle/ChoixForme.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceH, "H")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQ, "Q")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQ1, "Q1")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQ2, "Q2")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceHCycle, "TC")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQCycle, "C")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQ1Cycle, "C1")
TAV_RESSOURCE(NetTableVuz_Alternance, RS_CodeAlternanceQ2Cycle, "C2")

TGestionnaireArticlesInitiauxAlternance::TGestionnaireArticlesInitiauxAlternance(TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("ALTERNANCE")) {}

// Rows that are found keep their values; the settings read below matter only for rows made now.
void TGestionnaireArticlesInitiauxAlternance::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAlternance) return;
    TXiAlternance &alternances = *b->XiAlternance;
    const uint32_t semaines = b->ParametresAnnee ? b->ParametresAnnee->GetNombreSemaines() : 0;
    // Without grid settings the weekly codes are used.
    const bool enCycles =
        b->ParametresGrille && b->ParametresGrille->GetGrillesTavEnCycle() != TMG_CycleHebdomadaire;
    // Full only if the year has weeks, so that the domain is empty exactly when the numerators are
    // 0.
    const TypeDomaine annee = semaines ? DomainePlein : TypeDomaine();
    using F = TypeFrequencePlace;
    // Halves are rounded up: 52 weeks give 26, 53 give 27 and 0 gives 0. OCA_Vide has no code
    // resources, which the creation turns into an empty code.
    const struct {
        TypeOrigineCreationAlternance origine;
        const TChaineRessource *code, *codeCycle;
        uint32_t numerateur;
        TypeChoixFrequencePlace frequences;
        TypeDomaine domaine;
    } reservees[] = {
        {OCA_Vide, nullptr, nullptr, 0, {F::H}, TypeDomaine()},
        {OCA_Pre_H,
         &NetTableVuz_Alternance_RS_CodeAlternanceH,
         &NetTableVuz_Alternance_RS_CodeAlternanceHCycle,
         semaines,
         {F::H},
         annee},
        {OCA_Pre_Q,
         &NetTableVuz_Alternance_RS_CodeAlternanceQ,
         &NetTableVuz_Alternance_RS_CodeAlternanceQCycle,
         (semaines + 1) / 2,
         {F::QZ1, F::QZ2},
         annee},
        {OCA_Pre_Q1,
         &NetTableVuz_Alternance_RS_CodeAlternanceQ1,
         &NetTableVuz_Alternance_RS_CodeAlternanceQ1Cycle,
         (semaines + 1) / 2,
         {F::QZ1},
         annee},
        {OCA_Pre_Q2,
         &NetTableVuz_Alternance_RS_CodeAlternanceQ2,
         &NetTableVuz_Alternance_RS_CodeAlternanceQ2Cycle,
         (semaines + 1) / 2,
         {F::QZ2},
         annee},
    };
    for (const auto &r : reservees) {
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return alternances.NumeroDOrigine(r.origine); }, {}, {},
            [&] {
                // The row operation of the alternance service's creation (IServiceAlternance.
                // Creer: origin, code, numerator, frequencies, domain).
                TypeAlternance a;
                // Defaults come first, as the assignments after them would otherwise be
                // overwritten.
                alternances.ValeursParDefautDe(a);
                a.OrigineCreation = r.origine;
                const TChaineRessource *code = enCycles ? r.codeCycle : r.code;
                a.Code = code ? ChargerChaineRessourceTraduite(*code) : QString();
                a.Numerateur = r.numerateur;
                a.ChoixFrequence = r.frequences;
                a.DomaineAlternance = r.domaine;
                return alternances.Creer(a);
            });
        // Recorded for found and made rows alike, also when only checking.
        alternances.SetNumeroAlternancePredefinie(r.origine, n);
    }
}

TNetXi *TInstanciateurAlternance::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetAlternance>(), TXiAlternance::ClassType(), QStringLiteral("ALTERNANCE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Needs the table just created, so it follows CreerNetTable; the manager is attached to that
    // table.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAlternance::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAlternance>(ABase.BaseXi()));
    return net;
}
