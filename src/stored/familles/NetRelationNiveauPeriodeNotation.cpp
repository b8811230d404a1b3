/*
 * Ties levels to marking periods: it lists the two references used to convert a row, creates the
 * stored table and links two predefined pairs in a new base. Instancier creates the table and then
 * declares the manager for it. Once the initial rows have been made, ApresCreationArticlesInitiaux
 * finds each level and period by origin and creates or completes their link.
 */
#include "stored/familles/NetRelationNiveauPeriodeNotation.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationNiveauPeriodeNotation, TypeNetRelationNiveauPeriodeNotation>
    TDescriptionNetRelationNiveauPeriodeNotation::References[2] = {
        {&TypeRelationNiveauPeriodeNotation::NumeroNiveau,
         &TypeNetRelationNiveauPeriodeNotation::IdentNiveau, &TableVuz<&TBaseViVur::XiNiveau>,
         true},
        {&TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation,
         &TypeNetRelationNiveauPeriodeNotation::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true}};

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // A count other than 0 means the table already had rows, and its links are then left as they
    // are. The three tables are all needed below.
    if (ANombreArticlesAvant != 0 || !b || !b->XiRelationNiveauPeriodeNotation || !b->XiNiveau ||
        !b->XiPeriodeNotation)
        return;
    TXiRelationNiveauPeriodeNotation &relations = *b->XiRelationNiveauPeriodeNotation;
    const struct {
        TypeOrigineCreationNiveau Niveau;
        TypeOrigineCreationPeriodeNotation Periode;
        TypeOrigineCreationRelationNiveauperiodeNotation Origine;
    } paires[] = {{OCN_Pre_3EME, OCPN_Expl_BrevetBlanc, OCRNPN_Expl_3iemeBrevetBlanc},
                  {OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc, OCRNPN_Expl_TerminaleBacBlanc}};
    for (const auto &p : paires) {
        const uint32_t niveau = b->XiNiveau->NumeroNiveauDOrigine(p.Niveau);
        const uint32_t periode = b->XiPeriodeNotation->NumeroDOrigine(p.Periode);
        if (!niveau || !periode) continue;
        // Each pair has its own call, so that a failure in the first does not stop the second. The
        // lambda gives the number of the link made or found.
        Essayer([&]() -> uint32_t {
            // The period comes first here, the reverse of the field order in the record; 0 means
            // that the pair is not linked yet.
            uint32_t n = relations.NumeroRelation(periode, niveau);
            TypeRelationNiveauPeriodeNotation r{};
            if (!n) {
                // The row the link service's creation makes.
                r.NumeroNiveau = niveau;
                r.NumeroPeriodeNotation = periode;
                r.OrigineCreation = p.Origine;
                return relations.Creer(r);
            }
            relations.LireExistant(n, r);
            // Writes only when the origin differs: a link already carrying the pair's origin
            // causes no change.
            if (r.OrigineCreation != p.Origine) {
                r.OrigineCreation = p.Origine;
                relations.Modifier(n, r);
            }
            return n;
        });
    }
}

TNetXi *TInstanciateurRelationNiveauPeriodeNotation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetRelationNiveauPeriodeNotation>(),
                            TXiRelationNiveauPeriodeNotation::ClassType(),
                            QStringLiteral("RELATIONNIVEAUPERIODENOTATION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Comes after the creation because the manager is declared with the table it serves.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiRelationNiveauPeriodeNotation::ClassType(),
        Creer<TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation>(
            ABase.BaseXi(), QStringLiteral("RELATIONNIVEAUPERIODENOTATION")));
    return net;
}
