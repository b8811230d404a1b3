/*
 * Supplies what the generic relation converter needs for sanction natures, namely their template
 * references, and makes sure the predefined natures exist. The plain fields are copied by the
 * description in the header, so no conversion method is written here. The instantiator creates the
 * NATURESANCTION table and attaches the manager of initial rows to it.
 */
#include "stored/viescolaire/NetNatureSanction.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

namespace {

using TNatSan = TypeNatureSanction;
using ONatSan = TypeOrigineCreationNatureSanction;

} // namespace

// The order is free, but the bound of 2 is fixed in the class declaration and has to follow the
// list.
const TReferenceVuz<TNatSan, TypeNetNatureSanction> TDescriptionNetNatureSanction::References[2] = {
    {&TNatSan::NumeroLettreType, &TypeNetNatureSanction::IdentLettreType,
     TableVuz<&TBaseViVur::XiLettreType>, false},
    {&TNatSan::NumeroSMSType, &TypeNetNatureSanction::IdentSMSType,
     TableVuz<&TBaseViVur::XiSMSType>, false}};

void TGestionnaireArticlesInitiauxNatureSanction::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // A mere check ends here, before any lookup, which is why ArticleFixe is given a constant
    // false below.
    if (!b || !b->XiNatureSanction || AVerificationSeule) return;
    TXiNatureSanction &natures = *b->XiNatureSanction;
    // Walks the enumerators by value, so those between the two bounds must stay contiguous, and
    // each needs a predefined label and genre. An enumerator inserted between them joins the loop
    // by itself.
    for (int o = int(ONatSan::OCNS_Pre_Avertissement);
         o <= int(ONatSan::OCNS_Pre_MesureConservatoire); ++o) {
        const ONatSan origine = ONatSan(o);
        const bool conservatoire = origine == ONatSan::OCNS_Pre_MesureConservatoire;
        const QString libelle = LibelleNatureSanctionPredefinie(origine);
        const TypeGenreSanction genre = GenreNatureSanctionPredefinie(origine);
        ArticleFixe(
            false, [&] { return natures.NumeroDeOrigineCreation(origine); },
            [&] {
                // The table's lookup ignores the case of ASCII letters.
                return conservatoire ? natures.NumeroDeLibelle(libelle)
                                     : PremierTel(natures, [&](const TNatSan &A) {
                                           // Exact comparison: a label that differs only in case
                                           // is not matched here, and a second nature is made
                                           // beside it.
                                           return A.Libelle == libelle;
                                       });
            },
            [&](uint32_t ANumero) {
                // Adoption replaces the genre as well as the origin; the label keeps the spelling
                // found in the base.
                TNatSan n = *natures.GetArticleExistant(ANumero);
                n.OrigineCreation = origine;
                n.GenreSanction = genre;
                // 0 stands for no template. Only an adopted row is cleared; a created one has the
                // table's defaults.
                if (conservatoire) n.NumeroLettreType = n.NumeroSMSType = 0;
                natures.Modifier(ANumero, n);
            },
            [&] {
                // The row operation of the sanction-nature service's creation of a label and
                // genre, not given to the profiles (IServiceNatureSanction.Creer), the origin
                // given at once rather than by a second write.
                TNatSan n = natures.Defaut();
                n.Libelle = libelle;
                n.GenreSanction = genre;
                n.OrigineCreation = origine;
                return natures.Creer(n);
            });
    }
}

TNetXi *TInstanciateurNatureSanction::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // One record layout serves every base version, so no choice of form is made.
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetNatureSanction>(), TXiNatureSanction::ClassType(),
                            QStringLiteral("NATURESANCTION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNatureSanction::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNatureSanction>(
                                             ABase.BaseXi(), QStringLiteral("NATURESANCTION")));
    return net;
}
