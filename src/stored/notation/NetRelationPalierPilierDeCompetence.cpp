/*
 * Maps the link between a referential stage and its pillar or subject group from stored
 * identifiers to one in-memory article type, and creates the table that holds it. Two descriptions
 * drive the mapping: the current one finds the referential through a genre, while the one for
 * bases below 2017 points straight at a pillar and supplies the genre itself. Instancier chooses
 * between their classes by base version, so the difference in layout ends at the article.
 */
#include "stored/notation/NetRelationPalierPilierDeCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationPalierPilierDeCompetence, RS_GenreReferentiel, "Referentiel inexistant")

const TReferenceVuz<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetence>
    TDescriptionNetRelationPalierPilierDeCompetence::References[1] = {
        {&TypeRelationPalierPilierDeCompetence::NumeroPalier,
         &TypeNetRelationPalierPilierDeCompetence::IdentPalier, &TableVuz<&TBaseViVur::XiPalier>,
         true}};
// The identifier alone does not say which table it belongs to: the article's genre, read through
// GenreDeVuz, selects it in TableDeGenreVuz. Premiers(2) keeps to the first two genres, and the
// resource above is the text given for this reference.
const TReferenceGenreVuz<TypeRelationPalierPilierDeCompetence,
                         TypeNetRelationPalierPilierDeCompetence>
    TDescriptionNetRelationPalierPilierDeCompetence::Genres[1] = {
        {&TypeRelationPalierPilierDeCompetence::NumeroReferentiel,
         &TypeNetRelationPalierPilierDeCompetence::IdentReferentiel,
         &GenreDeVuz<TypeRelationPalierPilierDeCompetence,
                     &TypeRelationPalierPilierDeCompetence::GenreReferentiel>,
         &TableDeGenreVuz<TypeGenreReferentiel>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationPalierPilierDeCompetence_RS_GenreReferentiel, true, true, false}};
// No genre array here: the second identifier is looked up among the pillars alone. This agrees
// with the article only because CopierValeurs sets the pillar genre.
const TReferenceVuz<TypeRelationPalierPilierDeCompetence,
                    TypeNetRelationPalierPilierDeCompetenceAvant2017>
    TDescriptionNetRelationPalierPilierDeCompetenceAvant2017::References[2] = {
        {&TypeRelationPalierPilierDeCompetence::NumeroPalier,
         &TypeNetRelationPalierPilierDeCompetenceAvant2017::IdentPalier,
         &TableVuz<&TBaseViVur::XiPalier>, true},
        {&TypeRelationPalierPilierDeCompetence::NumeroReferentiel,
         &TypeNetRelationPalierPilierDeCompetenceAvant2017::IdentPilierDeCompetence,
         &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true}};
void TDescriptionNetRelationPalierPilierDeCompetenceAvant2017::CopierValeurs(
    const TypeNetRelationPalierPilierDeCompetenceAvant2017 &ADe,
    TypeRelationPalierPilierDeCompetence &AVers) {
    AVers.AvecSousItems = ADe.AvecSousItems;
    AVers.ReferenceBO = ADe.ReferenceBO;
    AVers.OrdreDansPalier = ADe.OrdreDansPalier;
    AVers.GenreReferentiel = GR_PilierDeCompetence;
    // The flag stored in ADe is not consulted: a record holding false still comes out as true.
    AVers.AvecValidationDomaine = true;
}

TNetXi *TInstanciateurRelationPalierPilierDeCompetence::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    // Both layouts share one table name. A base at 2016 gets the Avant2017 class, one at 2017 the
    // current class; the minimum version per product is a separate matter.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetRelationPalierPilierDeCompetenceAvant2017>()}},
                     ClasseNetXi<TNetRelationPalierPilierDeCompetence>()),
        TXiRelationPalierPilierDeCompetence::ClassType(),
        QStringLiteral("RELATIONPALIERPILIERDECOMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
