/*
 * Describes by data how a course's last change is stored: two constant tables tell the generic
 * base class which links to translate, and the factory creates the stored table.
 */
#include "stored/cours/NetModificationCours.h"

#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetModificationCours, RS_GenreModifiant, "IndividuAuteur")

namespace {
using TModCo = TypeModificationCours;
using NModCo = TypeNetModificationCours;
} // namespace

const TReferenceVuz<TModCo, NModCo> TDescriptionNetModificationCours::References[1] = {
    {&TModCo::NumeroCours, &NModCo::IdentCours, TableVuz<&TBaseViVur::XiCours>, true}};

// The author's identifier means nothing without the genre, which selects the table to look it up
// in. Premiers takes a count, hence the + 1 that keeps GIA_Utilisateur itself among the accepted
// genres.
const TReferenceGenreVuz<TModCo, NModCo> TDescriptionNetModificationCours::Genres[1] = {
    {&TModCo::NumeroModifiant, &NModCo::IdentModifiant,
     &GenreDeVuz<TModCo, &TModCo::GenreModifiant>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     TEnsembleGenresVuz::Premiers(GIA_Utilisateur + 1), &NetModificationCours_RS_GenreModifiant,
     false}};

TNetXi *TInstanciateurModificationCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetModificationCours>(), TXiModificationCours::ClassType(),
        QStringLiteral("MODIFICATIONCOURS"), TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
