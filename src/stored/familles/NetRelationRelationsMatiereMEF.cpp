/*
 * Applies stored mother and daughter relations to the subject links in memory, which carry their
 * mother themselves. Both reading a row and creating or changing one end in DonnerMere, which
 * copies the mother's number into the daughter's link. Both references are translated through
 * XiRelationMatiereMEF, so that table has to be filled before this one is read.
 */
#include "stored/familles/NetRelationRelationsMatiereMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/RelationMatiereMEF.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetRelationRelationsMatiereMEF, RS_MereInvalide, "Relation mère invalide : %d")

const TReferenceVuz<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF>
    TDescriptionNetRelationRelationsMatiereMEF::References[2] = {
        {&TypeRelationRelationsMatiereMEF::NumeroRelationMere,
         &TypeNetRelationRelationsMatiereMEF::IdentRelationMere,
         &TableVuz<&TBaseViVur::XiRelationMatiereMEF>, true},
        {&TypeRelationRelationsMatiereMEF::NumeroRelationFille,
         &TypeNetRelationRelationsMatiereMEF::IdentRelationFille,
         &TableVuz<&TBaseViVur::XiRelationMatiereMEF>, true}};

namespace {

// The daughter of the relation ANumero takes its mother. False when the daughter would be its
// own mother; a relation or a daughter that does not exist changes nothing. While the file is
// read the row is written back unchecked (no command is due); in memory through the links'
// checked change, which their stored form records.
bool DonnerMere(TBaseViVur *ABase, uint32_t ANumero, bool AEnLecture) {
    // A base lacking either table has nothing to update, which counts as success and not as an
    // invalid mother.
    if (!ABase || !ABase->XiRelationRelationsMatiereMEF || !ABase->XiRelationMatiereMEF)
        return true;
    const TypeRelationRelationsMatiereMEF *relation =
        ABase->XiRelationRelationsMatiereMEF->Get(ANumero);
    if (!relation) return true;
    // Numbers that are equal but 0 are not taken for a daughter that is its own mother: mother 12
    // with daughter 12 gives false, 0 with 0 does not.
    if (relation->NumeroRelationFille != 0 &&
        relation->NumeroRelationFille == relation->NumeroRelationMere)
        return false;
    TXiRelationMatiereMEF &liens = *ABase->XiRelationMatiereMEF;
    const TypeRelationMatiereMEF *fille = liens.Get(relation->NumeroRelationFille);
    // A daughter that already has this mother is not written again, so in memory no needless
    // change is recorded.
    if (!fille || fille->NumeroRelationMere == relation->NumeroRelationMere) return true;
    // Works on a copy, as Get gives a constant row: with mother 9 and daughter 3, row 3 is copied,
    // its mother set to 9, and the copy written back as row 3.
    TypeRelationMatiereMEF r = *fille;
    r.NumeroRelationMere = relation->NumeroRelationMere;
    if (AEnLecture)
        liens.ModifierArticle(relation->NumeroRelationFille, &r);
    else
        liens.Modifier(relation->NumeroRelationFille, r);
    return true;
}

} // namespace

TPtr<IErreur> TNetRelationRelationsMatiereMEF::ApresLectureArticle(const void *, uint32_t ANumero,
                                                                   const void *AArticle) {
    // False comes back only for a daughter named as its own mother, so the message can give the
    // mother's number alone.
    if (DonnerMere(BaseViVur(), ANumero, true)) return {};
    TPtr<IErreur> erreurs;
    AjouterErreurDeserialisation(
        this, erreurs,
        Format(ChargerChaineRessourceTraduite(NetRelationRelationsMatiereMEF_RS_MereInvalide),
               static_cast<const TypeRelationRelationsMatiereMEF *>(AArticle)->NumeroRelationMere));
    return erreurs;
}

void TNetRelationRelationsMatiereMEF::ApresCreationArticle(uint32_t ANumero) {
    // Done ahead of the base class's step, so that the daughter already has its mother when that
    // step runs.
    DonnerMere(BaseViVur(), ANumero, false);
    TNetRelationVuz::ApresCreationArticle(ANumero);
}

void TNetRelationRelationsMatiereMEF::ApresModificationArticle(uint32_t ANumero) {
    // A changed relation is applied like a new one, through the checked change: if it now names
    // mother 9 for daughter 3, link 3 takes 9.
    DonnerMere(BaseViVur(), ANumero, false);
    TNetRelationVuz::ApresModificationArticle(ANumero);
}

TNetXi *TInstanciateurRelationRelationsMatiereMEF::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationRelationsMatiereMEF>(), TXiRelationRelationsMatiereMEF::ClassType(),
        QStringLiteral("RELATIONRELATIONSMATIEREMEF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
