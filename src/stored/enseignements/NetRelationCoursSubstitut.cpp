/*
 * Binds the substitute relation to its stored forms and picks the form that suits the version of
 * the base. The current form resolves two courses and an author whose table depends on a genre.
 * The older form has no author fields, so its CopierValeurs fills them with fixed values and the
 * rest of the program sees one article type.
 */
#include "stored/enseignements/NetRelationCoursSubstitut.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationCoursSubstitut, RS_GenreAuteur, "IndividuAuteur")

const TReferenceVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut>
    TDescriptionNetRelationCoursSubstitut::References[2] = {
        {&TypeRelationCoursSubstitut::NumeroCoursNormal,
         &TypeNetRelationCoursSubstitut::IdentCoursNormal, &TableVuz<&TBaseViVur::XiCours>, true},
        {&TypeRelationCoursSubstitut::NumeroCoursSubstitut,
         &TypeNetRelationCoursSubstitut::IdentCoursSubstitut, &TableVuz<&TBaseViVur::XiCours>,
         true}};
// The author's table is found through GenreAuteur as held by the article, so that field must be
// filled before IdentAuteur can be matched to a row. The set passed here is limited to the first
// ten genres.
const TReferenceGenreVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut>
    TDescriptionNetRelationCoursSubstitut::Genres[1] = {
        {&TypeRelationCoursSubstitut::NumeroAuteur, &TypeNetRelationCoursSubstitut::IdentAuteur,
         &GenreDeVuz<TypeRelationCoursSubstitut, &TypeRelationCoursSubstitut::GenreAuteur>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, TEnsembleGenresVuz::Premiers(10),
         &NetRelationCoursSubstitut_RS_GenreAuteur, false, false, false}};
// Both ids point into XiCours, so crossing IdentCoursNormal and IdentCoursSubstitut would still
// compile and would turn the relation round.
const TReferenceVuz<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitutAvant26_0_0>
    TDescriptionNetRelationCoursSubstitutAvant26_0_0::References[2] = {
        {&TypeRelationCoursSubstitut::NumeroCoursNormal,
         &TypeNetRelationCoursSubstitutAvant26_0_0::IdentCoursNormal,
         &TableVuz<&TBaseViVur::XiCours>, true},
        {&TypeRelationCoursSubstitut::NumeroCoursSubstitut,
         &TypeNetRelationCoursSubstitutAvant26_0_0::IdentCoursSubstitut,
         &TableVuz<&TBaseViVur::XiCours>, true}};
void TDescriptionNetRelationCoursSubstitutAvant26_0_0::CopierValeurs(
    const TypeNetRelationCoursSubstitutAvant26_0_0 &ADe, TypeRelationCoursSubstitut &AVers) {
    AVers.Domaine = ADe.Domaine;
    // This form declares no Genres, so nothing else in its description sets the author; the three
    // fields are given values here rather than left as they were.
    AVers.DateAuteur = 0;
    AVers.GenreAuteur = GIA_Utilisateur;
    AVers.NumeroAuteur = 0;
}

TNetXi *TInstanciateurRelationCoursSubstitut::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The bound is exclusive: a base at 25 gets the form without author, one at 26.0 the current
    // form.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationCoursSubstitutAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationCoursSubstitut>()),
        TXiRelationCoursSubstitut::ClassType(), QStringLiteral("RELATIONCOURSSUBSTITUT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {8, 0, 1, 0}}}),
        ATaille, AOption, false);
}
