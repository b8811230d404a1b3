/*
 * Converts sent letters between their stored form, which refers to other tables by identifier, and
 * the in-memory form, which refers to them by number. The shared class copies the plain fields and
 * translates the file, template and header, and leaves the recipient and the person concerned to
 * two virtual methods. The derived class implements these by choosing a table from the genre
 * stored beside each reference. Errors from the translations gather in the AErreurs object passed
 * along.
 */
#include "stored/viescolaire/NetLettreEnvoyee.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreType.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

namespace {

// Gives null when there is no base, so callers need no test of their own before asking for a
// table.
TXiClientServeur_ *TableDeClasse(TBaseXi *ABase, TClass AClasse) {
    return ABase ? ABase->TableDeClasseOuDerivee(AClasse) : nullptr;
}

} // namespace

// The three tables are looked up once, here, and kept as plain pointers for both directions. A
// table that joins the base after this object is built would not be seen, unlike those of the
// recipient and the person concerned, which are looked up at each conversion.
TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres),
      FFichiers(TableDeClasse(BaseXi(), TXiFichierExterne::ClassType())),
      FLettresTypes(TableDeClasse(BaseXi(), TXiLettreTypeCP::ClassType())),
      FEntetes(TableDeClasse(BaseXi(), TXiEnteteCP::ClassType())) {}

void TNetLettreEnvoyeeCP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetLettreEnvoyeeCP &ANet,
                                             TypeLettreEnvoyeeCP &AArticle, uint8_t) {
    // Must stay first: the derived class's version empties AErreurs, so an error from the three
    // translations below would be lost if they ran before it.
    ConvertirDestinataireEtCibleDepuisNet(AErreurs, ANet, AArticle);
    AArticle.Ident = ANet.Ident;
    AArticle.GenreDestinataire_ = ANet.GenreDestinataire_;
    // The names are stored as text beside the references, so a letter keeps them even when the
    // person can no longer be found.
    AArticle.NomDestinataire = ANet.NomDestinataire;
    AArticle.GenreCible_ = ANet.GenreCible_;
    AArticle.NomCible = ANet.NomCible;
    AArticle.NomClasseCible = ANet.NomClasseCible;
    AArticle.Categorie_ = ANet.Categorie_;
    AArticle.DateEnvoi = ANet.DateEnvoi;
    AArticle.LibelleLettreType = ANet.LibelleLettreType;
    AArticle.ProduitEnvoyeur = ANet.ProduitEnvoyeur;
    AArticle.Media = ANet.Media;
    // The boolean argument says whether the reference is required: true for the file, false for
    // the template and the header below.
    AArticle.NumeroFichierExterne =
        TraduireIdentEnNumero(FFichiers, ANet.IdentFichierExterne, true, this, AErreurs);
    AArticle.NumeroLettreType =
        TraduireIdentEnNumero(FLettresTypes, ANet.IdentLettreType, false, this, AErreurs);
    AArticle.NumeroEntete =
        TraduireIdentEnNumero(FEntetes, ANet.IdentEntete, false, this, AErreurs);
}

void TNetLettreEnvoyeeCP::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                           const TypeLettreEnvoyeeCP &AArticle,
                                           TypeNetLettreEnvoyeeCP &ANet, uint8_t, uint32_t) {
    // Unlike its reading counterpart, this call does not empty AErreurs, so errors already there
    // are kept.
    ConvertirDestinataireEtCibleVersNet(AErreurs, AArticle, ANet);
    ANet.Ident = AArticle.Ident;
    ANet.GenreDestinataire_ = AArticle.GenreDestinataire_;
    ANet.NomDestinataire = AArticle.NomDestinataire;
    ANet.GenreCible_ = AArticle.GenreCible_;
    ANet.NomCible = AArticle.NomCible;
    ANet.NomClasseCible = AArticle.NomClasseCible;
    ANet.Categorie_ = AArticle.Categorie_;
    ANet.DateEnvoi = AArticle.DateEnvoi;
    ANet.LibelleLettreType = AArticle.LibelleLettreType;
    ANet.ProduitEnvoyeur = AArticle.ProduitEnvoyeur;
    ANet.Media = AArticle.Media;
    ANet.IdentFichierExterne =
        TraduireNumeroEnIdent(FFichiers, AArticle.NumeroFichierExterne, true, this, AErreurs);
    ANet.IdentLettreType =
        TraduireNumeroEnIdent(FLettresTypes, AArticle.NumeroLettreType, false, this, AErreurs);
    ANet.IdentEntete =
        TraduireNumeroEnIdent(FEntetes, AArticle.NumeroEntete, false, this, AErreurs);
}

// The result and ATable answer two questions: whether the genre is known, and where its people
// are. True with a null table happens for the academy, and also for any other genre whose table
// the base does not have.
bool TNetLettreEnvoyee::TableDeGenreIndividu(int32_t AGenre, TXiClientServeur_ *&ATable) const {
    TBaseXi *base = BaseXi();
    auto table = [&](TClass AClasse) { return TableDeClasse(base, AClasse); };
    // Cleared before the switch because callers reuse one variable for two lookups; otherwise an
    // academy as the person concerned would inherit the recipient's table.
    ATable = nullptr;
    // Only the low byte counts here: a genre of 0x0203 is looked up as 3. The conversions still
    // copy the whole value, so the upper bits are not lost.
    switch (uint8_t(AGenre)) {
    case GI_Professeur: ATable = table(TXiProfesseur::ClassType()); return true;
    case GI_Responsable: ATable = table(TXiResponsable::ClassType()); return true;
    case GI_Eleve: ATable = table(TXiEleve::ClassType()); return true;
    case GI_Personnel: ATable = table(TXiPersonnel::ClassType()); return true;
    // Both genres share one table, so their numbers and identifiers are translated in the same
    // way.
    case GI_MaitreDeStage:
    case GI_PersonnelEntreprise: ATable = table(TXiMaitreDeStage::ClassType()); return true;
    case GI_IPR: ATable = table(TXiInspecteurPedagogique::ClassType()); return true;
    case GI_ResponsableEntreprise: ATable = table(TXiEntreprise::ClassType()); return true;
    case GI_Academie: return true;
    default: return false;
    }
}

void TNetLettreEnvoyee::ConvertirDestinataireEtCibleDepuisNet(TPtr<IErreur> &AErreurs,
                                                              const TypeNetLettreEnvoyeeCP &ANet,
                                                              TypeLettreEnvoyeeCP &AArticle) {
    // Starts the article with no errors, which obliges the caller to run this before its own
    // translations.
    AErreurs = TPtr<IErreur>();
    TXiClientServeur_ *table = nullptr;
    // Three outcomes: a known genre with a table is translated, a known genre without one gives 0,
    // and an unknown genre leaves the number already in the article.
    if (TableDeGenreIndividu(ANet.GenreDestinataire_, table))
        AArticle.NumeroDestinataire =
            table ? TraduireIdentEnNumero(table, ANet.IdentDestinataire, false, this, AErreurs) : 0;
    if (TableDeGenreIndividu(ANet.GenreCible_, table))
        AArticle.NumeroCible =
            table ? TraduireIdentEnNumero(table, ANet.IdentCible, false, this, AErreurs) : 0;
}

void TNetLettreEnvoyee::ConvertirDestinataireEtCibleVersNet(TPtr<IErreur> &AErreurs,
                                                            const TypeLettreEnvoyeeCP &AArticle,
                                                            TypeNetLettreEnvoyeeCP &ANet) {
    TXiClientServeur_ *table = nullptr;
    // Mirrors the reading: with an unknown genre the identifier is not assigned at all and stays
    // as the caller supplied it.
    if (TableDeGenreIndividu(AArticle.GenreDestinataire_, table))
        ANet.IdentDestinataire =
            table ? TraduireNumeroEnIdent(table, AArticle.NumeroDestinataire, false, this, AErreurs)
                  : 0;
    if (TableDeGenreIndividu(AArticle.GenreCible_, table))
        ANet.IdentCible =
            table ? TraduireNumeroEnIdent(table, AArticle.NumeroCible, false, this, AErreurs) : 0;
}

TNetXi *TInstanciateurLettreEnvoyee::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetLettreEnvoyee>(), TXiLettreEnvoyee::ClassType(),
        QStringLiteral("LETTREENVOYEE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
