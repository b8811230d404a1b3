/*
 * Describes how elements of competence pillars link to other tables, and picks the stored layout
 * from the base's version. In the current layout the target of the referentiel depends on a genre
 * kept in the same record; in the older one it is a plain link to a pillar, and the conversion
 * supplies the values that layout lacks.
 */
#include "stored/notation/NetElementPilierDeCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetElementPilierDeCompetence, RS_GenreReferentiel, "Referentiel inexistant")

const TReferenceVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>
    TDescriptionNetElementPilierDeCompetence::References[1] = {
        {&TypeElementPilierDeCompetence::NumeroPalier,
         &TypeNetElementPilierDeCompetence::IdentPalier, &TableVuz<&TBaseViVur::XiPalier>, true}};
// The genre read from the article selects the table in which IdentReferentiel is looked up.
// Premiers(2) restricts the genres to the first two.
const TReferenceGenreVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>
    TDescriptionNetElementPilierDeCompetence::Genres[1] = {
        {&TypeElementPilierDeCompetence::NumeroReferentiel,
         &TypeNetElementPilierDeCompetence::IdentReferentiel,
         &GenreDeVuz<TypeElementPilierDeCompetence,
                     &TypeElementPilierDeCompetence::GenreReferentiel>,
         &TableDeGenreVuz<TypeGenreReferentiel>, TEnsembleGenresVuz::Premiers(2),
         &NetElementPilierDeCompetence_RS_GenreReferentiel, true, true, false}};
// The old pillar ident lands in NumeroReferentiel, which means a pillar only together with the
// genre set in CopierValeurs below; the two must change together.
const TReferenceVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetenceAvant2017>
    TDescriptionNetElementPilierDeCompetenceAvant2017::References[2] = {
        {&TypeElementPilierDeCompetence::NumeroPalier,
         &TypeNetElementPilierDeCompetenceAvant2017::IdentPalier, &TableVuz<&TBaseViVur::XiPalier>,
         true},
        {&TypeElementPilierDeCompetence::NumeroReferentiel,
         &TypeNetElementPilierDeCompetenceAvant2017::IdentPilierDeCompetence,
         &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true}};
void TDescriptionNetElementPilierDeCompetenceAvant2017::CopierValeurs(
    const TypeNetElementPilierDeCompetenceAvant2017 &ADe, TypeElementPilierDeCompetence &AVers) {
    AVers.GenreReferentiel = GR_PilierDeCompetence;
    AVers.Ordre = ADe.Ordre;
    AVers.Libelle = ADe.Libelle;
    // Set explicitly, so that the article does not keep a label it held before the reading.
    AVers.LibelleBulletin = QString();
    AVers.OrigineCreation = OCCOM_Utilisateur;
}

TNetXi *TInstanciateurElementPilierDeCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    // Layout and minimum version are separate choices: a Dorvane base at 12 is past its minimum of
    // 10 but still below 2017, so it gets the older layout.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetElementPilierDeCompetenceAvant2017>()}},
                     ClasseNetXi<TNetElementPilierDeCompetence>()),
        TXiElementPilierDeCompetence::ClassType(), QStringLiteral("ELEMENTPILIERDECOMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
