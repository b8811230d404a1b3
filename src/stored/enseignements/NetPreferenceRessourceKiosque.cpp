/*
 * Describes the links of a kiosk preference and registers its table. The resource has one fixed
 * table and goes into References, while the individual and the context each depend on a genre and
 * go into Genres. The base template works from these two arrays, together with the plain copies of
 * CopierValeurs in the header.
 */
#include "stored/enseignements/NetPreferenceRessourceKiosque.h"

#include "school/enseignements/RessourceNumeriqueKiosque.h"

#include "data/net/NetBase.h"

// These labels are referred to by address in the Genres array, under the two macro names joined by
// an underscore, so renaming one here means renaming it there.
TAV_RESSOURCE(NetPreferenceRessourceKiosque, RS_GenreIndividu, "IndividuAuteur")
TAV_RESSOURCE(NetPreferenceRessourceKiosque, RS_GenreContexte, "ContextePreferenceKiosque")

const TReferenceVuz<TypePreferenceRessourceKiosque, TypeNetPreferenceRessourceKiosque>
    TDescriptionNetPreferenceRessourceKiosque::References[1] = {
        {&TypePreferenceRessourceKiosque::NumeroRessourceNumeriqueKiosque,
         &TypeNetPreferenceRessourceKiosque::IdentRessourceNumeriqueKiosque,
         &TableVuz<&TBaseViVur::XiRessourceNumeriqueKiosque>, true}};
// Each entry gives the number and identifier members, the way to read the genre, the table for
// that genre, the set of genres accepted, the label for errors and whether the link is required.
// The genre accessor is bound to the in-memory record, not the stored one. With
// GenresVuz(GCPK_Cours), for instance, a context of any other genre falls outside the set and is
// not translated.
const TReferenceGenreVuz<TypePreferenceRessourceKiosque, TypeNetPreferenceRessourceKiosque>
    TDescriptionNetPreferenceRessourceKiosque::Genres[2] = {
        {&TypePreferenceRessourceKiosque::NumeroIndividu,
         &TypeNetPreferenceRessourceKiosque::IdentIndividu,
         &GenreDeVuz<TypePreferenceRessourceKiosque,
                     &TypePreferenceRessourceKiosque::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, GenresVuz(GIA_Professeur),
         &NetPreferenceRessourceKiosque_RS_GenreIndividu, false},
        {&TypePreferenceRessourceKiosque::NumeroContexte,
         &TypeNetPreferenceRessourceKiosque::IdentContexte,
         &GenreDeVuz<TypePreferenceRessourceKiosque,
                     &TypePreferenceRessourceKiosque::GenreContexte>,
         &TableDeGenreVuz<TypeGenreContextePreferenceKiosque>, GenresVuz(GCPK_Cours),
         &NetPreferenceRessourceKiosque_RS_GenreContexte, false}};

TNetXi *TInstanciateurPreferenceRessourceKiosque::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetPreferenceRessourceKiosque>(),
                               TXiPreferenceRessourceKiosque::ClassType(),
                               QStringLiteral("PREFERENCERESSOURCEKIOSQUE"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
