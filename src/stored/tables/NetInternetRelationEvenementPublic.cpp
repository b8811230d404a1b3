/*
 * Reads the old links between a published event and its public, and hands each one to a converter
 * with idents turned into numbers. The kind stored in the row decides which table the public's
 * ident is looked up in. The factory gives the reading class only below version 27.
 */
#include "stored/tables/NetInternetRelationEvenementPublic.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/InternetEvenement.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

namespace {

// Null has two sources: a kind outside the five, or a table the base does not hold. Transmettre
// treats both alike.
const TXiClientServeur_ *TableDuPublic(const TBaseViVur &ABase, TypeGenreInternetPublic AGenre) {
    switch (AGenre) {
    case InternetPublic_Classe: return ABase.XiClasse;
    case InternetPublic_Groupe: return ABase.XiGroupe;
    case InternetPublic_Professeur: return ABase.XiProfesseur;
    case InternetPublic_Inspecteur: return ABase.XiInspecteurPedagogique;
    case InternetPublic_Personnel: return ABase.XiPersonnel;
    default: return nullptr;
    }
}

} // namespace

void TNetInternetRelationEvenementPublicAvant27::Transmettre(
    TPtr<IErreur> &AErreurs, const TypeNetInternetRelationEvenementPublicAvant27 &ANet,
    IConvertisseurEvenementPublicAvant27 &AConvertisseur) {
    const TBaseViVur *b = BaseViVur();
    // The base is tested first because TableDuPublic takes it by reference.
    const TXiClientServeur_ *table = b ? TableDuPublic(*b, ANet.GenrePublic) : nullptr;
    // Braces evaluate from left to right, so an error on the event comes before one on the public.
    // The row is handed over whatever was added to AErreurs; with no table the public is 0 and
    // nothing is reported.
    AConvertisseur.AjouterArticle(TypeInternetRelationEvenementPublicAvant27{
        TraduireIdentEnNumero(b ? b->XiInternetEvenement : nullptr, ANet.IdentInternetEvenement,
                              true, this, AErreurs),
        table ? TraduireIdentEnNumero(table, ANet.IdentPublic, true, this, AErreurs) : 0,
        ANet.GenrePublic});
}

// Version 26 still gets the class, 27 an empty one, the bound being exclusive.
TNetXi *TInstanciateurInternetRelationEvenementPublic::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseObsolete<TNetInternetRelationEvenementPublicAvant27>(ABase.VersionBase(), {27}),
        nullptr, QStringLiteral("INTERNETRELATIONEVENEMENTPUBLIC"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {11, 0, 0, 0}}}),
        ATaille, AOption, false);
}
