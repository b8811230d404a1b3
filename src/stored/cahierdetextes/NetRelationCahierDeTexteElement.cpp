/*
 * Converts the elements attached to a homework-book entry and creates their table. Two references
 * have a fixed table and go through a common list used in both directions; the element itself is
 * found through its genre, which is stored next to its ident. Reading and writing follow the same
 * steps, so a change to one calls for the same change to the other.
 */
#include "stored/cahierdetextes/NetRelationCahierDeTexteElement.h"

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetRelationCahierDeTexteElement, RS_ElementCDT, "ElementCDT")

namespace {
// The homework-book entry is required, the progression element is not. Sharing one list between
// reading and writing keeps the two directions from drifting apart.
constexpr TReferenceVuz<TypeRelationCahierDeTexteElement, TypeNetRelationCahierDeTexteElement>
    KReferencesCahierDeTexteElement[] = {
        {&TypeRelationCahierDeTexteElement::NumeroCahierDeTexte,
         &TypeNetRelationCahierDeTexteElement::IdentCahierDeTexte,
         &TableVuz<&TBaseViVur::XiCahierDeTexte>, true},
        {&TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement,
         &TypeNetRelationCahierDeTexteElement::IdentRelationDossierProgressionElement,
         &TableVuz<&TBaseViVur::XiRelationDossierProgressionElement>, false}};
// Both genres of element.
constexpr TEnsembleGenresVuz KGenresElementCDT = TEnsembleGenresVuz::Premiers(2);
} // namespace

void TNetRelationCahierDeTexteElement::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationCahierDeTexteElement &ANet,
    TypeRelationCahierDeTexteElement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Ordre = ANet.Ordre;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesCahierDeTexteElement);
    AArticle.GenreElementCDT = ANet.GenreElementCDT;
    // The ident is translated only within the allowed genres, and needs the genre to tell which
    // table it belongs to. The label is loaded at each call, so it follows the translation in use
    // then.
    AArticle.NumeroElementCDT = LireReferenceGenreVuz<TypeGenreElementCDT>(
        *this, KGenresElementCDT, ANet.GenreElementCDT, ANet.IdentElementCDT,
        ChargerChaineRessourceTraduite(NetRelationCahierDeTexteElement_RS_ElementCDT), AErreurs);
}

void TNetRelationCahierDeTexteElement::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeRelationCahierDeTexteElement &AArticle,
    TypeNetRelationCahierDeTexteElement &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Ordre = AArticle.Ordre;
    // Turns both numbers back into idents from the same list as the reading.
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesCahierDeTexteElement);
    ANet.GenreElementCDT = AArticle.GenreElementCDT;
    // The genre written just above must be the one used here, or the stored ident would later be
    // looked up in the wrong table.
    ANet.IdentElementCDT = EcrireReferenceGenreVuz<TypeGenreElementCDT>(
        *this, KGenresElementCDT, AArticle.GenreElementCDT, AArticle.NumeroElementCDT,
        ChargerChaineRessourceTraduite(NetRelationCahierDeTexteElement_RS_ElementCDT), AErreurs);
}

TNetXi *TInstanciateurRelationCahierDeTexteElement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationCahierDeTexteElement>(),
                               TXiRelationCahierDeTexteElement::ClassType(),
                               QStringLiteral("RELATIONCAHIERDETEXTEELEMENT"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
