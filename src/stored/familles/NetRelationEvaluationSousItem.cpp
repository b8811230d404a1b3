#include "stored/familles/NetRelationEvaluationSousItem.h"

#include "school/familles/EvaluationHistorique.h"
#include "school/notation/Evaluation.h"
#include "school/requetes/RequetesCompetence.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include <algorithm>
#include <span>

// The two resources are shared by the three Genres arrays below.
TAV_RESSOURCE(NetRelationEvaluationSousItem, RS_GenreEvaluation, "Evaluation")
TAV_RESSOURCE(NetRelationEvaluationSousItem, RS_GenreElement, "ElementCompetence")

const TReferenceGenreVuz<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItem>
    TDescriptionNetRelationEvaluationSousItem::Genres[2] = {
        {&TypeRelationEvaluationSousItem::NumeroEvaluation,
         &TypeNetRelationEvaluationSousItem::IdentEvaluation,
         &GenreDeVuz<TypeRelationEvaluationSousItem,
                     &TypeRelationEvaluationSousItem::GenreEvaluation>,
         &TableDeGenreVuz<TypeGenreEvaluation>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationEvaluationSousItem_RS_GenreEvaluation, true, false, false},
        {&TypeRelationEvaluationSousItem::NumeroElement,
         &TypeNetRelationEvaluationSousItem::IdentElement,
         &GenreDeVuz<TypeRelationEvaluationSousItem, &TypeRelationEvaluationSousItem::GenreElement>,
         &TableDeGenreVuz<TypeGenreElementCompetence>,
         GenresVuz(tGEC_ElementPilier, tGEC_Competence, tGEC_SousItem),
         &NetRelationEvaluationSousItem_RS_GenreElement, true, false, false}};
// A pointer to member belongs to one record type, so each layout needs its own array. A change to
// the genres admitted must be repeated in the three arrays.
const TReferenceGenreVuz<TypeRelationEvaluationSousItem, TypeNetRelationEvaluationSousItemAvant27>
    TDescriptionNetRelationEvaluationSousItemAvant27::Genres[2] = {
        {&TypeRelationEvaluationSousItem::NumeroEvaluation,
         &TypeNetRelationEvaluationSousItemAvant27::IdentEvaluation,
         &GenreDeVuz<TypeRelationEvaluationSousItem,
                     &TypeRelationEvaluationSousItem::GenreEvaluation>,
         &TableDeGenreVuz<TypeGenreEvaluation>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationEvaluationSousItem_RS_GenreEvaluation, true, false, false},
        {&TypeRelationEvaluationSousItem::NumeroElement,
         &TypeNetRelationEvaluationSousItemAvant27::IdentElement,
         &GenreDeVuz<TypeRelationEvaluationSousItem, &TypeRelationEvaluationSousItem::GenreElement>,
         &TableDeGenreVuz<TypeGenreElementCompetence>,
         GenresVuz(tGEC_ElementPilier, tGEC_Competence, tGEC_SousItem),
         &NetRelationEvaluationSousItem_RS_GenreElement, true, false, false}};
// Goes one way, from stored to in-memory record: this layout is read and not written.
void TDescriptionNetRelationEvaluationSousItemAvant27::CopierValeurs(
    const TypeNetRelationEvaluationSousItemAvant27 &ADe, TypeRelationEvaluationSousItem &AVers) {
    AVers.GenreEvaluation = ADe.GenreEvaluation;
    AVers.GenreElement = ADe.GenreElement;
    // A provisional rank, replaced by TraiterPostLecture with ranks that start at 1.
    AVers.Ordre = 0;
    // A constant here, whereas the next layout takes the coefficient of the evaluation.
    AVers.Coefficient = 1;
}
const TReferenceGenreVuz<TypeRelationEvaluationSousItem,
                         TypeNetRelationEvaluationSousItemAvant2017_0_1_0>
    TDescriptionNetRelationEvaluationSousItemAvant2017_0_1_0::Genres[2] = {
        {&TypeRelationEvaluationSousItem::NumeroEvaluation,
         &TypeNetRelationEvaluationSousItemAvant2017_0_1_0::IdentEvaluation,
         &GenreDeVuz<TypeRelationEvaluationSousItem,
                     &TypeRelationEvaluationSousItem::GenreEvaluation>,
         &TableDeGenreVuz<TypeGenreEvaluation>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationEvaluationSousItem_RS_GenreEvaluation, true, false, false},
        {&TypeRelationEvaluationSousItem::NumeroElement,
         &TypeNetRelationEvaluationSousItemAvant2017_0_1_0::IdentElement,
         &GenreDeVuz<TypeRelationEvaluationSousItem, &TypeRelationEvaluationSousItem::GenreElement>,
         &TableDeGenreVuz<TypeGenreElementCompetence>,
         GenresVuz(tGEC_ElementPilier, tGEC_Competence, tGEC_SousItem),
         &NetRelationEvaluationSousItem_RS_GenreElement, true, false, false}};
// Leaves Coefficient unset, as this layout does not hold it; Completer sets it.
void TDescriptionNetRelationEvaluationSousItemAvant2017_0_1_0::CopierValeurs(
    const TypeNetRelationEvaluationSousItemAvant2017_0_1_0 &ADe,
    TypeRelationEvaluationSousItem &AVers) {
    AVers.GenreEvaluation = ADe.GenreEvaluation;
    AVers.GenreElement = ADe.GenreElement;
    AVers.Ordre = ADe.Ordre;
}
// Reads the genre and the number of the evaluation from AVers, so both must be filled in before
// the call, and the evaluations must already be readable.
void TDescriptionNetRelationEvaluationSousItemAvant2017_0_1_0::Completer(
    const TNetViVur &ATable, TPtr<IErreur> &,
    const TypeNetRelationEvaluationSousItemAvant2017_0_1_0 &,
    TypeRelationEvaluationSousItem &AVers) {
    // The coefficient of the evaluation, in the table of its genre.
    const TBaseViVur *b = ATable.BaseViVur();
    const bool courante = AVers.GenreEvaluation == tGE_Evaluation;
    // Any genre other than tGE_Evaluation is looked up among the past evaluations. Without a base
    // or without the table concerned the coefficient is 0.
    AVers.Coefficient =
        !b         ? 0
        : courante ? (b->XiEvaluation ? b->XiEvaluation->Coefficient(AVers.NumeroEvaluation) : 0)
                   : (b->XiEvaluationHistorique
                          ? b->XiEvaluationHistorique->Coefficient(AVers.NumeroEvaluation)
                          : 0);
}

// Must run after the whole base is read, since it needs the relations, both evaluation tables and
// the data the competence queries sort by.
void TConvertisseurOrdreRelationEvaluationSousItem::TraiterPostLecture(TPtr<IErreur> &) {
    // FBase is null when the base given to Instancier is not a TBaseViVur; there is then nothing
    // to rank.
    if (!FBase || !FBase->XiRelationEvaluationSousItem) return;
    TXiRelationEvaluationSousItem &relations = *FBase->XiRelationEvaluationSousItem;
    const auto classer = [&](const TXiClientServeur_ *AEvaluations, TypeGenreEvaluation AGenre) {
        if (!AEvaluations) return;
        for (const uint32_t evaluation : AEvaluations->TousLesNumeros()) {
            TCardinalDynArray liste = relations.RelationsDEvaluation(evaluation, AGenre);
            // Gives a fixed starting order, by ascending number, which is also the final order
            // when there are no competence queries.
            std::sort(liste.begin(), liste.end());
            if (FBase->RequetesCompetence)
                liste = FBase->RequetesCompetence->TrierParDefautLesRelationsEvaluationSousItem(
                    std::span<const uint32_t>(liste.data(), size_t(liste.size())));
            // Restarts for each evaluation. Without competence queries, relations 12, 7 and 9 are
            // sorted to 7, 9, 12 and get ranks 1, 2 and 3.
            int32_t ordre = 0;
            for (const uint32_t n : liste) {
                TypeRelationEvaluationSousItem r;
                // The whole record is read first so that Modifier changes the rank and keeps the
                // other fields.
                relations.LireExistant(n, r);
                r.Ordre = ++ordre;
                relations.Modifier(n, r);
            }
        }
    };
    // The genre goes with the table, because a current and a past evaluation may have the same
    // number.
    classer(FBase->XiEvaluation, tGE_Evaluation);
    classer(FBase->XiEvaluationHistorique, tGE_EvaluationHistorique);
}

TNetXi *TInstanciateurRelationEvaluationSousItem::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // A base at 26 is below both limits and gets the Avant27 layout, one at 30 is below the second
    // only and gets the Avant2017_0_1_0 layout, and one at 2017.0.1.0 gets the current layout.
    // Keep the limits in ascending order.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(
            version,
            {{{27, 0, 0, 0}, ClasseNetXi<TNetRelationEvaluationSousItemAvant27>()},
             {{2017, 0, 1, 0}, ClasseNetXi<TNetRelationEvaluationSousItemAvant2017_0_1_0>()}},
            ClasseNetXi<TNetRelationEvaluationSousItem>()),
        TXiRelationEvaluationSousItem::ClassType(), QStringLiteral("RELATIONEVALUATIONSOUSITEM"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // No table, no converter: the ranks can only be given if the table was created.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Same limit as the Avant27 layout above. The two must change together, or ranks read from the
    // file would be replaced, or ranks of 0 would remain.
    if (convertisseurs && version < TypeVersion{27}) {
        // The converter keeps a plain pointer to the base and does not own it, so the base must
        // outlive it.
        const TPtr<TConvertisseurOrdreRelationEvaluationSousItem> c =
            Creer<TConvertisseurOrdreRelationEvaluationSousItem>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_OrdreRelationEvaluationSousItemAvant27"),
            TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
